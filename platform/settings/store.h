#pragma once
// Per-user settings store. The programs keep their per-user values under three
// keys that once lived in the Windows registry; here each key is an INI file
// in the user's configuration folder (or the folder named by the environment
// variable TALVORIN_SETTINGS_DIR, which tests point at a temporary folder).
// Value names are case-insensitive, as they were in the registry: a value
// written as "bgnord" replaces one stored as "Bgnord".
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSettings;

namespace Settings {

enum class Key {
    TalvorinInfo,   // \SOFTWARE\MERAKO\Talvorin\info (current user)
    TalvorinMyMenu, // \SOFTWARE\MERAKO\Talvorin\MyMenu (current user)
    PraxolInfo      // \SOFTWARE\VUNDEL\PRAXOL\info
};

// The key's registry-style path, e.g. "\SOFTWARE\MERAKO\Talvorin\info".
QString keyPath(Key key);
// The folder that holds the INI files.
QString storeFolder();
// The INI file of one key.
QString keyFile(Key key);

class Store {
public:
    explicit Store(Key key);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    bool contains(const QString &name) const;
    QVariant value(const QString &name, const QVariant &fallback = {}) const;
    QString text(const QString &name, const QString &fallback = {}) const;
    int integer(const QString &name, int fallback = 0) const;
    double number(const QString &name, double fallback = 0.0) const;
    bool boolean(const QString &name, bool fallback = false) const;

    // Writes the value under the stored spelling of the name when one exists.
    void setValue(const QString &name, const QVariant &value);
    // Removes the value in every spelling of the name.
    void remove(const QString &name);
    // The value names as stored.
    QStringList names() const;
    // Writes pending changes to disk and reads changes of other processes.
    void sync();

private:
    QString storedName(const QString &name) const;
    std::unique_ptr<QSettings> m_settings;
};

// A value declared once with its key, name and default.
template <class T>
struct Entry {
    Key key;
    const char *name;
    T fallback;
};

QString read(const Entry<QString> &entry);
int read(const Entry<int> &entry);
bool read(const Entry<bool> &entry);
double read(const Entry<double> &entry);
template <class T>
void write(const Entry<T> &entry, const T &value)
{
    Store(entry.key).setValue(QString::fromLatin1(entry.name), QVariant::fromValue(value));
}

} // namespace Settings
