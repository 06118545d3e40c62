// The connection probe on Windows: asks the Remote Access Service for the
// state of the first remote-access connection it knows.

#include "connectionprobe.h"

#include <windows.h>

#include <ras.h>

#include <cstddef>
#include <vector>

namespace {

// The service's records in their original ANSI layouts. The size each record
// declares in dwSize tells the service which layout the caller uses, so these
// sizes are fixed, whatever the current SDK headers say.
struct ConnectionRecord
{
    DWORD dwSize;
    HRASCONN hrasconn;
    CHAR szEntryName[RAS_MaxEntryName + 1];
    CHAR szDeviceType[RAS_MaxDeviceType + 1];
    CHAR szDeviceName[RAS_MaxDeviceName + 1];
};

struct ConnectionStatusRecord
{
    DWORD dwSize;
    DWORD rasconnstate;
    DWORD dwError;
    CHAR szDeviceType[RAS_MaxDeviceType + 1];
    CHAR szDeviceName[RAS_MaxDeviceName + 1];
};

constexpr DWORD ConnectionRecordSize = 412;
constexpr DWORD ConnectionStatusRecordSize = 160;
constexpr DWORD ConnectionRecordCount = 256;
constexpr DWORD StateConnected = 0x2000;

static_assert(sizeof(void*) == 4,
              "the remote-access record sizes below are those of a 32-bit program");
static_assert(sizeof(ConnectionRecord) == ConnectionRecordSize);
static_assert(offsetof(ConnectionRecord, hrasconn) == 4);
static_assert(offsetof(ConnectionRecord, szEntryName) == 8);
static_assert(sizeof(ConnectionStatusRecord) == ConnectionStatusRecordSize);
static_assert(offsetof(ConnectionStatusRecord, rasconnstate) == 4);
static_assert(offsetof(ConnectionStatusRecord, szDeviceType) == 12);
static_assert(StateConnected == RASCS_Connected);

} // namespace

bool IsConnected()
{
    // Value-initialised: every record starts zero-filled.
    std::vector<ConnectionRecord> table(ConnectionRecordCount);
    table[0].dwSize = ConnectionRecordSize;
    DWORD bufferSize = ConnectionRecordSize * ConnectionRecordCount; // 105,472 bytes
    DWORD connectionCount = 0;
    // Neither call's result code is looked at: with no connection the first
    // handle stays 0, the status query fails and the state stays 0 (offline).
    RasEnumConnectionsA(reinterpret_cast<LPRASCONNA>(table.data()), &bufferSize, &connectionCount);

    ConnectionStatusRecord status{};
    status.dwSize = ConnectionStatusRecordSize;
    RasGetConnectStatusA(table[0].hrasconn, reinterpret_cast<LPRASCONNSTATUSA>(&status));

    return status.rasconnstate == StateConnected;
}
