/*
 * Keeps each settings key in an INI file of its own and finds values by name without regard to
 * case. Lookups, writes and removals go through storedName(), which turns the caller's spelling
 * into the stored one. The typed getters parse the value's text and give the fallback when it is
 * missing or does not parse. The free read() functions open a Store for a single value and drop it
 * again.
 */
#include "platform/settings/store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Settings {
namespace {

struct KeyInfo {
    const char *path;
    const char *file; // relative to the store folder
};

KeyInfo info(Key key)
{
    switch (key) {
    case Key::TalvorinInfo: return {"\\SOFTWARE\\MERAKO\\Talvorin\\info", "MERAKO/Talvorin/info.ini"};
    case Key::TalvorinMyMenu: return {"\\SOFTWARE\\MERAKO\\Talvorin\\MyMenu", "MERAKO/Talvorin/MyMenu.ini"};
    case Key::PraxolInfo: return {"\\SOFTWARE\\VUNDEL\\PRAXOL\\info", "VUNDEL/PRAXOL/info.ini"};
    }
    // Reached only by a value outside the enumeration.
    return {"", "unknown.ini"};
}

} // namespace

QString keyPath(Key key) { return QString::fromLatin1(info(key).path); }

QString storeFolder()
{
    const QString dir = qEnvironmentVariable("TALVORIN_SETTINGS_DIR");
    if (!dir.isEmpty())
        return dir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Talvorin");
}

QString keyFile(Key key) { return storeFolder() + QLatin1Char('/') + QString::fromLatin1(info(key).file); }

Store::Store(Key key)
{
    const QString file = keyFile(key);
    // Creates the folders even when the store is only going to be read.
    QDir().mkpath(QFileInfo(file).absolutePath());
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

Store::~Store() = default;

// Compares against the names in the file one by one and gives the first match; an empty result
// means that there is none.
QString Store::storedName(const QString &name) const
{
    const QStringList keys = m_settings->childKeys();
    for (const QString &k : keys) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    return {};
}

bool Store::contains(const QString &name) const { return !storedName(name).isEmpty(); }

QVariant Store::value(const QString &name, const QVariant &fallback) const
{
    const QString stored = storedName(name);
    return stored.isEmpty() ? fallback : m_settings->value(stored);
}

QString Store::text(const QString &name, const QString &fallback) const
{
    return value(name, fallback).toString();
}

// A missing value becomes empty text, which fails to parse and so gives the fallback. " 42 " reads
// as 42, while "4.5" is no integer and gives the fallback.
int Store::integer(const QString &name, int fallback) const
{
    bool ok = false;
    const int v = value(name).toString().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

double Store::number(const QString &name, double fallback) const
{
    bool ok = false;
    const double v = value(name).toString().trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

// Accepts true, false, 1 and 0 in any case and with blanks around them; other text, such as "yes",
// gives the fallback.
bool Store::boolean(const QString &name, bool fallback) const
{
    const QString v = value(name).toString().trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    return fallback;
}

void Store::setValue(const QString &name, const QVariant &value)
{
    const QString stored = storedName(name);
    m_settings->setValue(stored.isEmpty() ? name : stored, value);
    // Written out at once, so that other stores and processes can see the change.
    m_settings->sync();
}

void Store::remove(const QString &name)
{
    // Several spellings of one name can stand in the file; each turn removes one, until none is
    // found.
    for (QString stored = storedName(name); !stored.isEmpty(); stored = storedName(name))
        m_settings->remove(stored);
    m_settings->sync();
}

QStringList Store::names() const { return m_settings->childKeys(); }

void Store::sync() { m_settings->sync(); }

QString read(const Entry<QString> &e) { return Store(e.key).text(QString::fromLatin1(e.name), e.fallback); }
int read(const Entry<int> &e) { return Store(e.key).integer(QString::fromLatin1(e.name), e.fallback); }
bool read(const Entry<bool> &e) { return Store(e.key).boolean(QString::fromLatin1(e.name), e.fallback); }
double read(const Entry<double> &e) { return Store(e.key).number(QString::fromLatin1(e.name), e.fallback); }

} // namespace Settings
