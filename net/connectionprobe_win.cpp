// The connection probe on Windows: asks the Remote Access Service for the
// state of the first remote-access connection it knows.

#include "connectionprobe.h"

#include <windows.h>

#include <ras.h>

#include <vector>

namespace {

// The service tells the caller's record layout from the size declared in
// dwSize, so the SDK's own records and sizes for this build's architecture
// are the ones to pass.
constexpr DWORD connectionRecordCount = 256;

} // namespace

bool IsConnected()
{
    // Value-initialised: every record starts zero-filled.
    std::vector<RASCONNA> table(connectionRecordCount);
    table[0].dwSize = sizeof(RASCONNA);
    DWORD bufferSize = sizeof(RASCONNA) * connectionRecordCount;
    DWORD connectionCount = 0;
    // Neither call's result code is looked at: with no connection the first
    // handle stays null, the status query fails and the state stays 0
    // (offline).
    RasEnumConnectionsA(table.data(), &bufferSize, &connectionCount);

    RASCONNSTATUSA status{};
    status.dwSize = sizeof(RASCONNSTATUSA);
    RasGetConnectStatusA(table[0].hrasconn, &status);

    return status.rasconnstate == RASCS_Connected;
}
