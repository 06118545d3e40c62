#pragma once

// The connection probe behind the status light. This header stays free of Qt:
// the Windows probe is also built on its own by the cross-compile check.

#include <string>
#include <vector>

// True when the computer has an established remote-access link (dial-up and
// the like). Asked once at start-up; any failure of the query reads as false.
bool IsConnected();

#ifndef _WIN32
// Without the Windows Remote Access Service the probe reads the kernel's list
// of network interfaces instead. The decision is kept apart from the system
// call so that it can be checked against made-up interface lists.

struct ifaddrs;

namespace Net {

// One network interface as the system lists it. The list names the same
// interface several times, once per address it carries.
struct InterfaceRecord
{
    std::string name;
    bool up = false;
    bool running = false;
    bool pointToPoint = false;
    bool loopback = false;
    bool hasAddress = false; // an IPv4 or IPv6 address
};

// True only for an established remote-access link: an interface that is
// point-to-point (PPP, PPPoE, a VPN tunnel), up, running and carrying an
// address. Loopback and ordinary Ethernet or Wi-Fi links do not count. Records
// of the same name are taken together as one interface.
bool hasRemoteAccessLink(const std::vector<InterfaceRecord>& records);

// One record per entry of a getifaddrs() list, in list order.
std::vector<InterfaceRecord> interfaceRecordsFrom(const ifaddrs* list);

} // namespace Net
#endif
