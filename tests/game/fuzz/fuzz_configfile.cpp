// The engine's text readers on any bytes: the config reader under both header
// rules, and the message reader.
#include "configfile.h"
#include "messagefile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (auto rule : { ConfigFile::HeaderRule::AnyBracketPair,
                       ConfigFile::HeaderRule::LineStartsWithBracket }) {
        const ConfigFile file = ConfigFile::parse(bytes, rule);
        for (const QByteArray& section : file.sectionNames()) {
            for (const QByteArray& key : file.keys(section)) {
                if (!file.value(section, key))
                    __builtin_trap(); // every listed key must be found
            }
        }
        file.value("Map 000", "lookup_name");
    }
    MessageFile::parse(bytes);
    return 0;
}
