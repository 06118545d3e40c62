#include "updatecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaEnum>
#include <QProcess>
#include <QTimer>

#include <utility>

const char UpdateServer[] = KESTRELMARK_UPDATE_SERVER;

namespace {

QString& helperProgramOverride()
{
    static QString path;
    return path;
}

// The helper's own bound ends a fetch that goes a bound without a byte of the
// body; headers come within the first bound, and each of the stamp's ten
// bytes may take a bound of its own. A helper that has not answered by then
// is stuck, and is ended.
constexpr int helperBounds = 1 + 10 + 1;

// The helper answers with one word and a line break.
constexpr qint64 answerBytes = 64;

} // namespace

UpdateCheck::UpdateCheck(QObject* parent)
  : UpdateCheck(QString::fromLatin1(UpdateServer), parent)
{
}

UpdateCheck::UpdateCheck(const QString& server, QObject* parent)
  : QObject(parent)
  , m_server(server)
{
}

UpdateCheck::~UpdateCheck()
{
    if (m_helper != nullptr) {
        m_helper->disconnect(this);
        m_helper->kill();
        m_helper->waitForFinished(1000);
    }
}

QUrl UpdateCheck::stampUrl() const
{
    return QUrl(QStringLiteral("http://") + m_server + QStringLiteral("/dload/ksmk/ver.txt"));
}

QUrl UpdateCheck::downloadPage() const
{
    return QUrl(QStringLiteral("http://") + m_server + QStringLiteral("/files.html"));
}

void UpdateCheck::setTransferTimeout(std::chrono::milliseconds bound)
{
    m_bound = bound;
}

QString UpdateCheck::helperProgram()
{
    if (!helperProgramOverride().isEmpty())
        return helperProgramOverride();
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("kestrelmark-updatecheck.exe");
#else
    const QString name = QStringLiteral("kestrelmark-updatecheck");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void UpdateCheck::setHelperProgram(const QString& path)
{
    helperProgramOverride() = path;
}

void UpdateCheck::start()
{
    m_helper = new QProcess(this);
    // The helper's errors and usage text are of no use to the user.
    m_helper->setStandardErrorFile(QProcess::nullDevice());
    m_helper->setStandardInputFile(QProcess::nullDevice());
    connect(m_helper, &QProcess::finished, this, &UpdateCheck::helperFinished);
    connect(m_helper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A helper that ran and ended comes through finished(); one that
        // could not be started never will. That may be told within start(),
        // and finished() is only ever emitted from the event loop.
        if (error == QProcess::FailedToStart)
            QTimer::singleShot(0, this, [this] { decide(Outcome::Unreachable); });
    });

    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &UpdateCheck::giveUp);
    m_watchdog->start(m_bound * helperBounds);

    m_helper->start(helperProgram(), { m_server, QString::number(m_bound.count()) });
}

void UpdateCheck::helperFinished()
{
    if (m_gaveUp || m_helper->exitStatus() != QProcess::NormalExit || m_helper->exitCode() != 0) {
        decide(Outcome::Unreachable);
        return;
    }
    const QByteArray word = m_helper->read(answerBytes).trimmed();
    bool known = false;
    const int value = QMetaEnum::fromType<Outcome>().keyToValue(word.constData(), &known);
    decide(known ? Outcome(value) : Outcome::Unreachable);
}

void UpdateCheck::giveUp()
{
    // The answer comes once the process has ended, so that nothing more is
    // read from the server after it.
    m_gaveUp = true;
    m_helper->kill();
}

void UpdateCheck::decide(Outcome outcome)
{
    if (m_decided)
        return;
    m_decided = true;
    m_watchdog->stop();
    if (QProcess* helper = std::exchange(m_helper, nullptr)) {
        helper->disconnect(this);
        if (helper->state() != QProcess::NotRunning) {
            helper->kill();
            helper->waitForFinished(1000);
        }
        helper->deleteLater();
    }
    emit finished(outcome);
}

UpdateCheck* CheckForUpdate(QObject* parent)
{
    auto* check = new UpdateCheck(parent);
    check->start();
    return check;
}
