/*
 * Stores a document as recorded pages and reads it back, plain or encrypted under a password, and
 * hands files to a viewer program. The plain file is the output of serialize; protect encrypts a
 * whole file's bytes, and open decrypts them before deserialize parses them. A protected file is a
 * 38-byte header, a 16-byte tag, then the ciphertext. The header is authenticated too, so
 * protectedHeader and open must agree on its bytes.
 */
#include "platform/report/prepared.h"

#include "platform/files/atomicfile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Report::Prepared {
namespace {

constexpr quint32 kMagic = 0x54565250;           // "TVRP"
constexpr quint32 kProtectedMagic = 0x54565245;  // "TVRE"
// Written into both the plain and the protected form and compared for equality on reading, so a
// new number shuts out existing files of both.
constexpr quint16 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
// The salt, nonce and tag sizes are part of the file layout: open reads exactly this many bytes,
// so changing one breaks existing protected files.
constexpr int kSaltSize = 16;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;
// Stored in the header and read back by open, so raising it leaves existing files readable. It
// also sets open's ceiling, ten times the value or 6,000,000, so lowering it can shut out files
// made with a higher count.
constexpr quint32 kIterations = 600000;
constexpr quint32 kMaxPages = 1000000;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool readFile(const QString &path, QByteArray *out, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("%1: %2").arg(path, f.errorString()));
        return false;
    }
    *out = f.readAll();
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QString why;
    if (!Files::writeAtomically(path, bytes, &why)) {
        setError(error, QStringLiteral("%1: %2").arg(path, why));
        return false;
    }
    return true;
}

bool deriveKey(const QByteArray &password, const QByteArray &salt, quint32 iterations,
               unsigned char *key)
{
    return PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                             reinterpret_cast<const unsigned char *>(salt.constData()),
                             int(salt.size()), int(iterations), EVP_sha256(), kKeySize, key)
           == 1;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// AES-256-GCM over `in`; the header goes in as associated data so that it
// cannot be changed either. On decryption `tag` is checked.
bool gcm(bool encrypt, const unsigned char *key, const QByteArray &nonce, const QByteArray &aad,
         const QByteArray &in, QByteArray *out, QByteArray *tag)
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    // The order matters: the cipher is chosen first without a key, then the nonce length, and only
    // then key and nonce, which is read at the length just set.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0)
            != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) != 1
        || EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, key, iv, encrypt ? 1 : 0) != 1)
        return false;
    int len = 0;
    // A null output marks the bytes as associated data, authenticated but not encrypted. They have
    // to go in before the payload.
    if (EVP_CipherUpdate(ctx.get(), nullptr, &len,
                         reinterpret_cast<const unsigned char *>(aad.constData()), int(aad.size()))
        != 1)
        return false;
    out->resize(in.size() + 16);
    auto *dst = reinterpret_cast<unsigned char *>(out->data());
    if (EVP_CipherUpdate(ctx.get(), dst, &len,
                         reinterpret_cast<const unsigned char *>(in.constData()), int(in.size()))
        != 1)
        return false;
    int total = len;
    // Decryption needs the expected tag before the final step, which does the comparing;
    // encryption can fetch its tag only after that step.
    if (!encrypt
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag->data()) != 1)
        return false;
    // On decryption this fails when the tag does not match. By then out already holds unverified
    // bytes, so a caller must drop them on false.
    if (EVP_CipherFinal_ex(ctx.get(), dst + total, &len) != 1)
        return false;
    total += len;
    out->resize(total);
    if (encrypt) {
        tag->resize(kTagSize);
        if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag->data()) != 1)
            return false;
    }
    return true;
}

// The numbers take 4 + 2 + 4 bytes, the salt 16 and the nonce 12, together 38. Salt and nonce go
// in raw, without the length prefix QDataStream gives a byte array, because open reads them by
// fixed size.
QByteArray protectedHeader(const QByteArray &salt, quint32 iterations, const QByteArray &nonce)
{
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s.setVersion(kStreamVersion);
    s << kProtectedMagic << kVersion << iterations;
    s.writeRawData(salt.constData(), int(salt.size()));
    s.writeRawData(nonce.constData(), int(nonce.size()));
    return header;
}

} // namespace

QByteArray serialize(const Document &doc)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(kStreamVersion);
    s << kMagic << kVersion << doc.title << doc.paper.width() << doc.paper.height()
      << quint8(doc.orientation == QPageLayout::Landscape ? 1 : 0) << quint32(doc.pages.size());
    for (int i = 0; i < int(doc.pages.size()); ++i) {
        const QPicture picture = recordPage(doc, i);
        // The bytes are copied because the picture is gone after this turn of the loop. The stream
        // puts their length first, which lets deserialize tell the pages apart.
        s << QByteArray(picture.data(), qsizetype(picture.size()));
    }
    return bytes;
}

// A wrong magic or version, a short stream, a page that does not play or bytes left over give
// nullopt, so a caller gets a whole document or none.
std::optional<Document> deserialize(const QByteArray &bytes)
{
    QDataStream s(bytes);
    s.setVersion(kStreamVersion);
    quint32 magic = 0, count = 0;
    quint16 version = 0;
    quint8 landscape = 0;
    double width = 0, height = 0;
    Document doc;
    s >> magic >> version;
    if (s.status() != QDataStream::Ok || magic != kMagic || version != kVersion)
        return std::nullopt;
    s >> doc.title >> width >> height >> landscape >> count;
    // The page count is bounded before the list is resized, so a damaged count is refused before
    // it costs memory.
    if (s.status() != QDataStream::Ok || width <= 0 || height <= 0 || count > kMaxPages)
        return std::nullopt;
    doc.paper = QSizeF(width, height);
    doc.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    doc.pages.resize(count);
    for (Page &page : doc.pages) {
        QByteArray data;
        s >> data;
        if (s.status() != QDataStream::Ok)
            return std::nullopt;
        page.picture.setData(data.constData(), uint(data.size()));
        page.recorded = true;
        // The picture checks its own format and checksum when it plays.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        if (!page.picture.play(&painter))
            return std::nullopt;
    }
    if (!s.atEnd())
        return std::nullopt;
    return doc;
}

bool write(const Document &doc, const QString &path, QString *error)
{
    return writeFile(path, serialize(doc), error);
}

std::optional<Document> read(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!readFile(path, &bytes, error))
        return std::nullopt;
    auto doc = deserialize(bytes);
    if (!doc)
        setError(error, QStringLiteral("%1 is not a prepared report").arg(path));
    return doc;
}

// Only the last character changes: a.frp becomes a.fre. A name already ending in e maps to itself,
// which protect refuses.
QString protectedName(const QString &source)
{
    if (source.isEmpty())
        return {};
    QString out = source;
    out[out.size() - 1] = u'e';
    return out;
}

QString protect(const QString &source, const QString &password, QString *error)
{
    QByteArray plain;
    if (!readFile(source, &plain, error))
        return {};
    const QString target = protectedName(source);
    if (target == source) {
        setError(error, QStringLiteral("%1 would be overwritten").arg(source));
        return {};
    }
    // Drawn anew for each call, since GCM must not see the same key and nonce twice; a fresh salt
    // also gives equal passwords different keys.
    QByteArray salt(kSaltSize, 0), nonce(kNonceSize, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltSize) != 1
        || RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceSize) != 1) {
        setError(error, QStringLiteral("no random numbers"));
        return {};
    }
    unsigned char key[kKeySize];
    const QByteArray header = protectedHeader(salt, kIterations, nonce);
    QByteArray cipher, tag;
    const bool ok = deriveKey(password.toUtf8(), salt, kIterations, key)
                    && gcm(true, key, nonce, header, plain, &cipher, &tag);
    // Wiped before the result is looked at, so that the failure path clears the key too.
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) {
        setError(error, QStringLiteral("encryption failed"));
        return {};
    }
    if (!writeFile(target, header + tag + cipher, error))
        return {};
    return target;
}

bool isProtected(const QByteArray &head)
{
    QDataStream s(head);
    s.setVersion(kStreamVersion);
    quint32 magic = 0;
    s >> magic;
    return s.status() == QDataStream::Ok && magic == kProtectedMagic;
}

OpenResult open(const QString &path, const QString &password, Document *doc)
{
    QByteArray bytes;
    if (!readFile(path, &bytes, nullptr))
        return OpenResult::Unreadable;
    if (!isProtected(bytes))
        return OpenResult::NotProtected;
    QDataStream s(bytes);
    s.setVersion(kStreamVersion);
    quint32 magic = 0, iterations = 0;
    quint16 version = 0;
    s >> magic >> version >> iterations;
    QByteArray salt(kSaltSize, 0), nonce(kNonceSize, 0), tag(kTagSize, 0);
    // The count is used before anything is authenticated, so it is bounded first; a damaged value
    // could otherwise keep the key derivation busy for very long. A file that is too short fails
    // one of the raw reads.
    if (version != kVersion || iterations == 0 || iterations > 10 * kIterations
        || s.readRawData(salt.data(), kSaltSize) != kSaltSize
        || s.readRawData(nonce.data(), kNonceSize) != kNonceSize
        || s.readRawData(tag.data(), kTagSize) != kTagSize)
        return OpenResult::Unreadable;
    const qint64 tagEnd = s.device()->pos();
    // Bytes 0 to 37 as they stand in the file, so that a change to any of them fails the tag
    // check.
    const QByteArray header = bytes.left(tagEnd - kTagSize);
    const QByteArray cipher = bytes.mid(tagEnd);
    unsigned char key[kKeySize];
    QByteArray plain;
    const bool derived = deriveKey(password.toUtf8(), salt, iterations, key);
    const bool ok = derived && gcm(false, key, nonce, header, cipher, &plain, &tag);
    OPENSSL_cleanse(key, sizeof key);
    if (!derived)
        return OpenResult::Unreadable;
    // A wrong password and altered bytes look the same to the tag check, so both end here.
    if (!ok)
        return OpenResult::WrongPassword;
    auto opened = deserialize(plain);
    if (!opened)
        return OpenResult::Unreadable;
    // A null doc turns the call into a check of password and content.
    if (doc)
        *doc = std::move(*opened);
    return OpenResult::Opened;
}

// Follows the working directory at the time of the call, not the program's folder.
QString tempFolder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("../temp"));
}

// Skips the first character of the form name and takes up to six more: TInvoiceForm gives Invoic,
// followed by twelve digits of date and time. If that name exists, the endings _2, _3 and so on
// are tried.
QString tempFileName(const QString &formName, const QDateTime &at, const QString &folder)
{
    const QString stem = formName.mid(1, 6) + at.toString(QStringLiteral("yyMMddHHmmss"));
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".tmp");
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1_%2.tmp").arg(stem).arg(n);
    return name;
}

QString writeTemp(const Document &doc, const QString &formName, QString *error,
                  const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        setError(error, QStringLiteral("%1 cannot be created").arg(folder));
        return {};
    }
    const QString path =
        QDir(folder).filePath(tempFileName(formName, QDateTime::currentDateTime(), folder));
    // Created exclusively: a name taken since it was chosen is not overwritten.
    QFile f(path);
    const QByteArray bytes = serialize(doc);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        setError(error, QStringLiteral("%1: %2").arg(path, f.errorString()));
        return {};
    }
    if (f.write(bytes) != bytes.size()) {
        setError(error, QStringLiteral("%1: %2").arg(path, f.errorString()));
        f.remove();
        return {};
    }
    f.close();
    return path;
}

// The variable wins, then an executable next to this program, then the bare name, which is left to
// the search path. True means only that the process started; it runs detached, so its later
// outcome is not known here.
bool startViewer(const QString &file, const QString &viewerSwitch, std::optional<int> number)
{
    // TALVORIN_VIEWER names another viewer program (the tests' stand-in).
    const QString named = qEnvironmentVariable("TALVORIN_VIEWER");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Vistrel"));
    const QString program = !named.isEmpty()                  ? named
                            : QFileInfo(beside).isExecutable() ? beside
                                                               : QStringLiteral("Vistrel");
    QStringList args{file, viewerSwitch};
    if (number)
        args << QString::number(*number);
    return QProcess::startDetached(program, args);
}

} // namespace Report::Prepared
