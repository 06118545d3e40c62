// The decision behind the status light on systems without the Remote Access
// Service: which interface lists mean an established remote-access link.

#include "connectionprobe.h"

#include <QTest>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <deque>

using Net::InterfaceRecord;

// Registers the record vector with the meta-type system, which QTest::addColumn needs for the
// records column.
Q_DECLARE_METATYPE(std::vector<InterfaceRecord>)

namespace {

// A ppp0 record, always point-to-point and never loopback, with the three states a dial-up link
// can differ in.
InterfaceRecord ppp(bool up, bool running, bool hasAddress)
{
    return { .name = "ppp0",
             .up = up,
             .running = running,
             .pointToPoint = true,
             .loopback = false,
             .hasAddress = hasAddress };
}

// A broadcast-style link that is up, running and addressed, differing only by name.
InterfaceRecord ethernet(const char* name)
{
    return { .name = name,
             .up = true,
             .running = true,
             .pointToPoint = false,
             .loopback = false,
             .hasAddress = true };
}

// Up, running and addressed but marked loopback, so only the loopback flag can keep it from
// counting.
const InterfaceRecord Loopback{ .name = "lo",
                                .up = true,
                                .running = true,
                                .pointToPoint = false,
                                .loopback = true,
                                .hasAddress = true };

// A getifaddrs() list put together by hand, entries in the order added.
class FakeInterfaceList
{
  public:
    // The kind of address an entry carries: None leaves ifa_addr null, Link gives an AF_PACKET
    // family and nothing else.
    enum class Address
    {
        None,
        Link,
        IPv4,
        IPv6
    };

    // Appends one entry, chained to the previous one, whose name points at the caller's string,
    // which must outlive the list.
    void add(const char* name, unsigned flags, Address address)
    {
        // A sockaddr_storage is added even for Address::None; emplace_back value-initialises it,
        // so unset fields are zero.
        sockaddr_storage& storage = m_addresses.emplace_back();
        sockaddr* addr = reinterpret_cast<sockaddr*>(&storage);
        switch (address) {
            case Address::None:
                addr = nullptr;
                break;
            case Address::Link:
                storage.ss_family = AF_PACKET;
                break;
            case Address::IPv4:
                storage.ss_family = AF_INET;
                inet_pton(AF_INET, "10.64.64.1", &reinterpret_cast<sockaddr_in*>(addr)->sin_addr);
                break;
            case Address::IPv6:
                storage.ss_family = AF_INET6;
                inet_pton(AF_INET6, "fe80::1", &reinterpret_cast<sockaddr_in6*>(addr)->sin6_addr);
                break;
        }
        // Also value-initialised, so the newest entry's ifa_next and its netmask and other
        // pointers are null.
        ifaddrs& entry = m_entries.emplace_back();
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        entry.ifa_addr = addr;
        // Links the previous entry to this one, making the deque's entries a getifaddrs-style
        // singly linked list.
        if (m_entries.size() > 1)
            m_entries[m_entries.size() - 2].ifa_next = &entry;
    }

    // Null for an empty list, as getifaddrs gives when there are no interfaces.
    const ifaddrs* head() const { return m_entries.empty() ? nullptr : &m_entries.front(); }

  private:
    // emplace_back on a deque never moves existing elements, so ifa_next pointers stay valid.
    std::deque<ifaddrs> m_entries; // a deque keeps the links valid as it grows
    // Also a deque, because each entry's ifa_addr points into it.
    std::deque<sockaddr_storage> m_addresses;
};

// The flags Linux shows for these kinds of link.
constexpr unsigned pppFlags = IFF_UP | IFF_POINTOPOINT | IFF_RUNNING | IFF_NOARP | IFF_MULTICAST;
// Broadcast rather than point-to-point, as for both eth0 and wlan0.
constexpr unsigned ethernetFlags = IFF_UP | IFF_BROADCAST | IFF_RUNNING | IFF_MULTICAST;
// Loopback links carry IFF_LOOPBACK, which pppFlags lacks.
constexpr unsigned loopbackFlags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;

} // namespace

class ConnectionProbeTest : public QObject
{
    Q_OBJECT

  private slots:
    void decision_data();
    void decision();
    void fromInterfaceList_data();
    void fromInterfaceList();
};

// Each row gives hand-built records and whether hasRemoteAccessLink should report an established
// link.
void ConnectionProbeTest::decision_data()
{
    QTest::addColumn<std::vector<InterfaceRecord>>("records");
    QTest::addColumn<bool>("online");

    QTest::newRow("no interfaces") << std::vector<InterfaceRecord>{} << false;
    QTest::newRow("PPP up, running, with address") << std::vector{ ppp(true, true, true) } << true;
    QTest::newRow("PPP up, not running") << std::vector{ ppp(true, false, true) } << false;
    QTest::newRow("PPP running, not up") << std::vector{ ppp(false, true, true) } << false;
    QTest::newRow("PPP up and running, no address")
      << std::vector{ ppp(true, true, false) } << false;
    QTest::newRow("ethernet") << std::vector{ ethernet("eth0") } << false;
    QTest::newRow("Wi-Fi") << std::vector{ ethernet("wlan0") } << false;
    QTest::newRow("loopback") << std::vector{ Loopback } << false;
    InterfaceRecord pointToPointLoopback = Loopback;
    pointToPointLoopback.pointToPoint = true;
    QTest::newRow("loopback marked point-to-point") << std::vector{ pointToPointLoopback } << false;
    // Other interfaces ahead of a good PPP record do not stop it from counting.
    QTest::newRow("PPP beside loopback and ethernet")
      << std::vector{ Loopback, ethernet("eth0"), ppp(true, true, true) } << true;

    // The system lists an interface once per address, plus once for the link.
    QTest::newRow("PPP link entry, then its address entry")
      << std::vector{ ppp(true, true, false), ppp(true, true, true) } << true;
    // Although the second ppp0 entry is up, running and addressed, the first entry's lack of
    // IFF_RUNNING makes the expected result offline.
    QTest::newRow("entries of one interface disagree")
      << std::vector{ ppp(true, false, false), ppp(true, true, true) } << false;
    // ppp0 has no address of its own, and eth0's address must not be credited to it.
    QTest::newRow("address belongs to another interface")
      << std::vector{ ppp(true, true, false), ethernet("eth0") } << false;
}

void ConnectionProbeTest::decision()
{
    QFETCH(std::vector<InterfaceRecord>, records);
    QFETCH(bool, online);
    QCOMPARE(Net::hasRemoteAccessLink(records), online);
}

void ConnectionProbeTest::fromInterfaceList_data()
{
    using Address = FakeInterfaceList::Address;
    // The test link's flags, varied per row to drop IFF_RUNNING or IFF_UP.
    QTest::addColumn<unsigned>("pppFlags");
    // The address kind is stored as an int and cast back to Address where the ppp0 address entry
    // is added.
    QTest::addColumn<int>("pppAddress");
    QTest::addColumn<bool>("online");

    QTest::newRow("dial-up link with IPv4 address") << pppFlags << int(Address::IPv4) << true;
    QTest::newRow("dial-up link with IPv6 address only") << pppFlags << int(Address::IPv6) << true;
    QTest::newRow("dial-up link, entry without address") << pppFlags << int(Address::None) << false;
    // Clearing IFF_RUNNING stands for the carrier going away while the link stays administratively
    // up.
    QTest::newRow("dial-up link, carrier lost")
      << (pppFlags & ~unsigned(IFF_RUNNING)) << int(Address::IPv4) << false;
    QTest::newRow("dial-up link taken down")
      << (pppFlags & ~unsigned(IFF_UP)) << int(Address::IPv4) << false;
}

// A whole interface list as a Linux machine with ethernet, Wi-Fi and a
// dial-up link reports it.
void ConnectionProbeTest::fromInterfaceList()
{
    using Address = FakeInterfaceList::Address;
    QFETCH(unsigned, pppFlags);
    QFETCH(int, pppAddress);
    QFETCH(bool, online);

    // Link entries for all four interfaces come first, then address entries, so ppp0 appears twice
    // and only its second entry varies.
    FakeInterfaceList list;
    list.add("lo", loopbackFlags, Address::Link);
    list.add("eth0", ethernetFlags, Address::Link);
    list.add("wlan0", ethernetFlags, Address::Link);
    list.add("ppp0", pppFlags, Address::Link);
    list.add("lo", loopbackFlags, Address::IPv4);
    list.add("eth0", ethernetFlags, Address::IPv4);
    list.add("wlan0", ethernetFlags, Address::IPv4);
    list.add("ppp0", pppFlags, Address(pppAddress));
    list.add("lo", loopbackFlags, Address::IPv6);
    list.add("eth0", ethernetFlags, Address::IPv6);

    // Reads the list through the same entry point real getifaddrs output would take.
    const std::vector<InterfaceRecord> records = Net::interfaceRecordsFrom(list.head());
    // One record per entry, so link entries and the entry without an address are kept rather than
    // dropped.
    QCOMPARE(records.size(), std::size_t(10));
    QCOMPARE(Net::hasRemoteAccessLink(records), online);
}

// No QApplication is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(ConnectionProbeTest)
#include "tst_connectionprobe.moc"
