#pragma once

// The update check behind the VER button: asks the update server for the
// version stamp of its newest build and tells the user what it found.

#include <QString>

#include <chrono>

// The stamp of this build, as the update server publishes it in ver.txt.
inline const QString BuildStamp = QStringLiteral("2003_05_12");

// The update server (host, or host:port), fixed when the program is built.
extern const char UpdateServer[];

// How long the check waits for the server before it gives up.
inline constexpr std::chrono::milliseconds UpdateCheckBound = std::chrono::seconds(10);

// Fetches http://<UpdateServer>/dload/ksmk/ver.txt and shows one of three
// message boxes: the server cannot be reached (any failure, including an
// HTTP status other than 200 and an empty reply), the server holds no other
// build, or an offer to open the download page in the web browser. Blocks
// until the user has answered; while the fetch runs the program's windows
// paint but take no input.
void CheckForUpdate();

// The same against `server` (host, or host:port), giving up after `bound`.
void CheckForUpdate(const QString& server, std::chrono::milliseconds bound);
