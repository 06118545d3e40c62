// The update check's fetch, in a process of its own:
//   kestrelmark-updatecheck SERVER BOUND_MS
// writes one of SameBuild, OtherBuild or Unreachable and a line break to its
// output and ends. Qt's HTTP client reads on a thread of its own, which a
// server sending header lines without end keeps busy for good; ending this
// process is what stops it.

#include "stampfetch.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool boundOk = false;
    const qint64 bound = arguments.value(2).toLongLong(&boundOk);
    if (arguments.size() != 3 || !boundOk || bound <= 0) {
        std::fputs("usage: kestrelmark-updatecheck SERVER BOUND_MS\n", stderr);
        return 2;
    }

    StampFetch fetch(arguments.at(1));
    fetch.setTransferTimeout(std::chrono::milliseconds(bound));
    QObject::connect(&fetch, &StampFetch::finished, [](StampFetch::Outcome outcome) {
        const char* word = QMetaEnum::fromType<StampFetch::Outcome>().valueToKey(int(outcome));
        std::fputs(word, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        // Qt's network thread may still be reading from the server; the
        // process ends at once rather than wait for it.
        std::_Exit(0);
    });
    fetch.start();
    return app.exec();
}
