// The connection probe on systems without the Remote Access Service: an
// established remote-access link shows as a point-to-point interface in the
// kernel's interface list.

#include "connectionprobe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>
#include <memory>

namespace Net {

bool hasRemoteAccessLink(const std::vector<InterfaceRecord>& records)
{
    // The entries of one interface should agree on its flags; should they
    // not, the interface counts only if all of them say it is established.
    struct Interface
    {
        bool established = true;
        bool hasAddress = false;
    };
    std::map<std::string, Interface> interfaces;
    for (const InterfaceRecord& record : records) {
        Interface& interface = interfaces[record.name];
        interface.established = interface.established && record.up && record.running &&
                                record.pointToPoint && !record.loopback;
        interface.hasAddress = interface.hasAddress || record.hasAddress;
    }
    for (const auto& [name, interface] : interfaces) {
        if (interface.established && interface.hasAddress)
            return true;
    }
    return false;
}

std::vector<InterfaceRecord> interfaceRecordsFrom(const ifaddrs* list)
{
    std::vector<InterfaceRecord> records;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        records.push_back(InterfaceRecord{
          .name = entry->ifa_name != nullptr ? entry->ifa_name : "",
          .up = (flags & IFF_UP) != 0,
          .running = (flags & IFF_RUNNING) != 0,
          .pointToPoint = (flags & IFF_POINTOPOINT) != 0,
          .loopback = (flags & IFF_LOOPBACK) != 0,
          .hasAddress = family == AF_INET || family == AF_INET6,
        });
    }
    return records;
}

} // namespace Net

bool IsConnected()
{
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(raw, &freeifaddrs);
    return Net::hasRemoteAccessLink(Net::interfaceRecordsFrom(list.get()));
}
