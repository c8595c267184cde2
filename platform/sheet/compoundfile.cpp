/*
 * Packs one stream into a compound file and gets a named stream back out of one. The writer first
 * settles how many sectors each part needs, which fixes all positions, then fills a single zeroed
 * buffer part by part. The reader goes the other way: header, FAT sector list, FAT, directory,
 * then the stream's chain. Streams below the cutoff take a second level, with 64-byte pieces
 * chained by the mini FAT inside the root entry's own stream. The reader checks sector numbers
 * before following them and returns nothing when one does not fit.
 */
#include "platform/sheet/compoundfile.h"

#include <QtEndian>
#include <vector>

namespace Sheet::Internal {

namespace {

// Sector numbers from kDifatSector up are markers, not positions, so one comparison with it tells
// a real number from a marker.
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr int kSector = 512;
constexpr int kMiniSector = 64;
constexpr quint32 kMiniCutoff = 4096;
constexpr int kHeaderDifat = 109;
constexpr int kIdsPerSector = kSector / 4;

void put16(QByteArray &b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray &b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
quint16 get16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 get32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Rounds up: 513 bytes need 2 sectors of 512, and 0 bytes need none.
int sectorsFor(qsizetype bytes, int size) { return int((bytes + size - 1) / size); }

// Builds one 128-byte directory record. The name is UTF-16 with room for 31 units and a
// terminating zero, and the length at offset 64 is in bytes with the terminator: 18 for
// "Workbook". In the link fields kFree means no neighbour or child.
QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    for (int i = 0; i < name.size() && i < 31; ++i)
        put16(e, i * 2, name[i].unicode());
    put16(e, 64, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
    e[66] = char(type);
    e[67] = 1;  // black
    put32(e, 68, kFree);
    put32(e, 72, kFree);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

}  // namespace

QByteArray buildCompoundFile(const QString &name, const QByteArray &stream)
{
    // Layout after the header: DIFAT sectors, FAT sectors, one directory
    // sector, then either the mini FAT and the mini stream (a stream below
    // 4096 bytes lives in 64-byte mini sectors) or the stream's own sectors.
    const bool mini = !stream.isEmpty() && stream.size() < qsizetype(kMiniCutoff);
    // A stream of 100 bytes takes 2 mini sectors, 1 mini FAT sector and 1 data sector; with the
    // directory and one FAT sector that makes 4 sectors, and 2560 bytes with the header. An empty
    // stream takes no data sector at all.
    const int miniSectors = mini ? sectorsFor(stream.size(), kMiniSector) : 0;
    const int miniFatSectors = mini ? sectorsFor(qsizetype(miniSectors) * 4, kSector) : 0;
    const int dataSectors = mini ? sectorsFor(qsizetype(miniSectors) * kMiniSector, kSector)
                                 : sectorsFor(stream.size(), kSector);
    const int fixed = 1 + miniFatSectors + dataSectors;  // directory + mini FAT + data
    int fat = 1, difat = 0;
    // The FAT also lists its own sectors and the DIFAT's, so its size depends on itself, and the
    // counts are raised until they settle. With fixed at 128 the first pass has 129 sectors and
    // needs 2 FAT sectors; the second has 130 and still needs 2.
    for (;;) {
        const int total = difat + fat + fixed;
        const int needFat = sectorsFor(qsizetype(total) * 4, kSector);
        const int needDifat = needFat > kHeaderDifat ? sectorsFor(needFat - kHeaderDifat, kIdsPerSector - 1) : 0;
        if (needFat == fat && needDifat == difat)
            break;
        fat = needFat;
        difat = needDifat;
    }
    const int total = difat + fat + fixed;
    const quint32 firstFat = quint32(difat);
    const quint32 dirSector = firstFat + quint32(fat);
    const quint32 firstMiniFat = dirSector + 1;
    const quint32 firstData = firstMiniFat + quint32(miniFatSectors);

    QByteArray out(kSector + qsizetype(total) * kSector, '\0');
    // Header.
    const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    memcpy(out.data(), signature, 8);
    put16(out, 24, 0x003E);
    put16(out, 26, 0x0003);
    put16(out, 28, 0xFFFE);
    // The sizes as powers of two: 9 for kSector, 6 for kMiniSector. The reader takes its sector
    // size from offset 30, so these must change with the constants.
    put16(out, 30, 9);
    put16(out, 32, 6);
    put32(out, 44, quint32(fat));
    put32(out, 48, dirSector);
    put32(out, 56, kMiniCutoff);
    put32(out, 60, mini ? firstMiniFat : kEndOfChain);
    put32(out, 64, quint32(miniFatSectors));
    put32(out, 68, difat ? 0 : kEndOfChain);
    put32(out, 72, quint32(difat));
    const auto sectorAt = [](quint32 s) { return kSector + int(s) * kSector; };
    // The DIFAT: the first 109 FAT sector numbers in the header, the rest in
    // DIFAT sectors (127 numbers and the next DIFAT sector each).
    for (int i = 0; i < kHeaderDifat; ++i)
        put32(out, 76 + i * 4, i < fat ? firstFat + quint32(i) : kFree);
    for (int d = 0; d < difat; ++d) {
        const int base = sectorAt(quint32(d));
        for (int i = 0; i < kIdsPerSector - 1; ++i) {
            // DIFAT sector d sits at sector number d. Counted from 0, the first one covers FAT
            // sectors 109 to 235 and the second starts at 236.
            const int index = kHeaderDifat + d * (kIdsPerSector - 1) + i;
            put32(out, base + i * 4, index < fat ? firstFat + quint32(index) : kFree);
        }
        put32(out, base + (kIdsPerSector - 1) * 4, d + 1 < difat ? quint32(d + 1) : kEndOfChain);
    }
    // The FAT.
    std::vector<quint32> table(size_t(fat) * kIdsPerSector, kFree);
    for (int d = 0; d < difat; ++d)
        table[size_t(d)] = kDifatSector;
    for (int f = 0; f < fat; ++f)
        table[firstFat + quint32(f)] = kFatSector;
    // Links neighbouring sectors: 3 from sector 5 on give 6, 7 and the end mark. A count of 0
    // writes nothing, so a part that is absent leaves no trace in the FAT.
    const auto chain = [&table](quint32 first, int count) {
        for (int i = 0; i < count; ++i)
            table[first + quint32(i)] = i + 1 < count ? first + quint32(i) + 1 : kEndOfChain;
    };
    chain(dirSector, 1);
    chain(firstMiniFat, miniFatSectors);
    chain(firstData, dataSectors);
    for (size_t i = 0; i < table.size(); ++i)
        put32(out, sectorAt(firstFat) + int(i) * 4, table[i]);
    // The directory: the root (owner of the mini stream) and the stream.
    QByteArray dir = directoryEntry(QStringLiteral("Root Entry"), 5, 1, mini ? firstData : kEndOfChain,
                                    mini ? quint32(miniSectors * kMiniSector) : 0)
        + directoryEntry(name, 2, kFree, mini ? 0 : (stream.isEmpty() ? kEndOfChain : firstData),
                         quint32(stream.size()));
    // Two unused records fill the sector up to 4 times 128 bytes; plain zeros would leave their
    // links naming record 0 instead of none.
    for (int i = 0; i < 2; ++i) {
        QByteArray empty = directoryEntry(QString(), 0, kFree, 0, 0);
        dir += empty;
    }
    memcpy(out.data() + sectorAt(dirSector), dir.constData(), size_t(dir.size()));
    if (mini) {
        // Mini sectors are numbered from 0 inside the root's stream, so this chain starts at 0,
        // the start written in the stream's directory record.
        for (int i = 0; i < miniFatSectors * kIdsPerSector; ++i)
            put32(out, sectorAt(firstMiniFat) + i * 4,
                  i < miniSectors ? (i + 1 < miniSectors ? quint32(i + 1) : kEndOfChain) : kFree);
    }
    memcpy(out.data() + sectorAt(firstData), stream.constData(), size_t(stream.size()));
    return out;
}

std::optional<QByteArray> readCompoundStream(const QByteArray &file, const QString &name)
{
    if (file.size() < kSector || !file.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")))
        return std::nullopt;
    const int shift = get16(file, 30);
    if (shift != 9 && shift != 12)
        return std::nullopt;
    // 512 or 4096 bytes. The header takes up a whole sector of that size, hence the extra sector
    // in offsetOf.
    const qsizetype sector = qsizetype(1) << shift;
    const qsizetype sectorCount = (file.size() - sector + sector - 1) / sector;
    const auto offsetOf = [&](quint32 s) { return sector + qsizetype(s) * sector; };
    const auto valid = [&](quint32 s) { return qsizetype(s) < sectorCount && offsetOf(s) + sector <= file.size(); };

    // FAT sector numbers: the header's 109, then the DIFAT chain.
    std::vector<quint32> fatSectors;
    const quint32 fatCount = get32(file, 44);
    for (int i = 0; i < kHeaderDifat && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(get32(file, 76 + i * 4));
    quint32 difat = get32(file, 68);
    // The step count stops a DIFAT chain that runs in a circle. The last id of each DIFAT sector
    // links to the next one, so only the ids before it name FAT sectors.
    for (quint32 steps = 0; fatSectors.size() < fatCount && difat < kDifatSector; ++steps) {
        if (!valid(difat) || steps > quint32(sectorCount))
            return std::nullopt;
        const qsizetype base = offsetOf(difat);
        const qsizetype per = sector / 4 - 1;
        for (qsizetype i = 0; i < per && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(get32(file, base + i * 4));
        difat = get32(file, base + per * 4);
    }
    std::vector<quint32> fat;
    for (quint32 s : fatSectors) {
        if (!valid(s))
            return std::nullopt;
        for (qsizetype i = 0; i < sector / 4; ++i)
            fat.push_back(get32(file, offsetOf(s) + i * 4));
    }
    // A chain of regular sectors, guarded against loops and wild numbers.
    const auto readChain = [&](quint32 first, qsizetype limit) -> std::optional<QByteArray> {
        // A negative limit asks for the whole chain, any other for exactly that many bytes or
        // nothing. Reading stops once the limit is reached, so later links do not matter.
        QByteArray data;
        for (quint32 s = first; s != kEndOfChain; s = fat[s]) {
            // A chain without repeats cannot hold more bytes than the file, so outgrowing it means
            // a loop.
            if (!valid(s) || s >= fat.size() || data.size() > file.size())
                return std::nullopt;
            data.append(file.constData() + offsetOf(s), sector);
            if (limit >= 0 && data.size() >= limit)
                break;
        }
        if (limit >= 0) {
            if (data.size() < limit)
                return std::nullopt;
            data.truncate(limit);
        }
        return data;
    };

    const auto directory = readChain(get32(file, 48), -1);
    if (!directory)
        return std::nullopt;
    const auto entryName = [&](qsizetype at) {
        const int bytes = get16(*directory, at + 64);
        QString n;
        // The stored length includes the terminator: 18 bytes let i run from 0 to 14, which is 8
        // characters. The cap of 64 keeps a wild length inside the name field.
        for (int i = 0; i + 2 < bytes && i < 64; i += 2)
            n += QChar(get16(*directory, at + i));
        return n;
    };
    const auto entries = directory->size() / 128;
    if (entries < 1 || quint8((*directory)[66]) != 5)
        return std::nullopt;
    const quint32 cutoff = get32(file, 56);
    // Record 0 is the root, checked above. The others are scanned in stored order, without
    // following their tree links.
    for (qsizetype e = 1; e < entries; ++e) {
        const qsizetype at = e * 128;
        if (quint8((*directory)[at + 66]) != 2 || entryName(at).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const quint32 start = get32(*directory, at + 116);
        const quint32 size = get32(*directory, at + 120);
        // An empty stream counts as found: the result is an empty array, not nullopt.
        if (size == 0)
            return QByteArray();
        if (size >= cutoff)
            return readChain(start, size);
        // A small stream: mini sectors inside the root's stream.
        const auto miniStream = readChain(get32(*directory, 116), get32(*directory, 120));
        const auto miniFatBytes = readChain(get32(file, 60), qsizetype(get32(file, 64)) * sector);
        if (!miniStream || !miniFatBytes)
            return std::nullopt;
        QByteArray data;
        const qsizetype miniCount = miniFatBytes->size() / 4;
        for (quint32 m = start; m != kEndOfChain && data.size() < qsizetype(size);
             m = get32(*miniFatBytes, qsizetype(m) * 4)) {
            // The mini stream was cut to the root's size, so that size has to cover whole mini
            // sectors, as the miniSectors * kMiniSector written by buildCompoundFile does.
            if (qsizetype(m) >= miniCount || (qsizetype(m) + 1) * kMiniSector > miniStream->size())
                return std::nullopt;
            data.append(miniStream->constData() + qsizetype(m) * kMiniSector, kMiniSector);
        }
        if (data.size() < qsizetype(size))
            return std::nullopt;
        data.truncate(size);
        return data;
    }
    return std::nullopt;
}

}  // namespace Sheet::Internal
