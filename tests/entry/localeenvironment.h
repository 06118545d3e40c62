#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

// Sets LC_ALL, LC_CTYPE and LANG for the life of the object and puts back
// what they were. A null value (QByteArray()) unsets the variable; an empty
// one ("") sets it to the empty string.
class LocaleEnvironment
{
  public:
    LocaleEnvironment(const QByteArray& lcAll, const QByteArray& lcCtype, const QByteArray& lang)
    {
        const std::array<QByteArray, 3> values{ lcAll, lcCtype, lang };
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (qEnvironmentVariableIsSet(names[i]))
                saved[i] = qgetenv(names[i]);
            set(names[i], values[i]);
        }
    }
    ~LocaleEnvironment()
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            set(names[i], saved[i]);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  private:
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value && !value->isNull())
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    static constexpr std::array<const char*, 3> names{ "LC_ALL", "LC_CTYPE", "LANG" };
    std::array<std::optional<QByteArray>, 3> saved;
};
