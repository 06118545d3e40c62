/*
 * Windows version of AppendFile, working on a raw file handle kept as an integer in handle_, which
 * is -1 whenever no handle is held. open() first opens an existing file and only otherwise creates
 * one exclusively, which sets created_, then moves to the end. write() loops over WriteFile and
 * counts every byte written in appended_. close() hands the handle back. restore() deletes a file
 * that open() created, or cuts an existing one back by appended_ bytes, whether or not it is still
 * open.
 */
#include "appendfile.h"

#include <windows.h>

namespace {

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

LPCWSTR Wide(const QString& path)
{
    return reinterpret_cast<LPCWSTR>(path.utf16());
}

QString Reason(DWORD error)
{
    wchar_t* text = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate text, which is why it is freed with
    // LocalFree after being copied.
    const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr,
      error,
      0,
      reinterpret_cast<LPWSTR>(&text),
      0,
      nullptr);
    QString reason = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    // The system's texts end in a full stop; the message puts the reason inside
    // a sentence of its own.
    if (reason.endsWith(u'.'))
        reason.chop(1);
    // When the system has no text for the code, the reason is "Error" followed by the number.
    return reason.isEmpty() ? QStringLiteral("Error %1").arg(error) : reason;
}

} // namespace

AppendFile::AppendFile(QString nativePath)
  : path_(std::move(nativePath))
{
}

AppendFile::~AppendFile()
{
    if (handle_ != -1)
        CloseHandle(Handle(handle_));
}

bool AppendFile::open()
{
    // Opening an existing file first, and creating only with CREATE_NEW, tells
    // for certain whether this call made the file.
    const DWORD access = GENERIC_WRITE;
    // Other programs may read the file while it is held, but not write to it or delete it.
    const DWORD share = FILE_SHARE_READ;
    for (;;) {
        HANDLE h = CreateFileW(
          Wide(path_), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
            h = CreateFileW(
              Wide(path_), access, share, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            // Another program created the name between the two calls, so the loop opens it again
            // as an existing file. If it is removed again meanwhile, the loop keeps going round.
            if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
                continue;
            created_ = h != INVALID_HANDLE_VALUE;
        }
        if (h == INVALID_HANDLE_VALUE) {
            error_ = Reason(GetLastError());
            return false;
        }
        handle_ = reinterpret_cast<std::intptr_t>(h);
        break;
    }
    LARGE_INTEGER zero{};
    // Without append access the pointer starts at the beginning, so it is moved to the end once;
    // each write then advances it. On failure, restore() deletes a file this call created and only
    // closes an existing one, since appended_ is still 0.
    if (!SetFilePointerEx(Handle(handle_), zero, nullptr, FILE_END)) {
        error_ = Reason(GetLastError());
        restore();
        return false;
    }
    return true;
}

bool AppendFile::write(const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // WriteFile takes a DWORD count, so at most 2^30 bytes go per call. A short write is
        // continued from where it stopped.
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        DWORD done = 0;
        if (!WriteFile(Handle(handle_), next, chunk, &done, nullptr)) {
            error_ = Reason(GetLastError());
            return false;
        }
        next += done;
        left -= done;
        appended_ += done;
    }
    return true;
}

bool AppendFile::close()
{
    const HANDLE h = Handle(handle_);
    // Cleared before closing, so that neither restore() nor the destructor closes the handle a
    // second time after a failed close.
    handle_ = -1;
    if (!CloseHandle(h)) {
        error_ = Reason(GetLastError());
        return false;
    }
    return true;
}

void AppendFile::restore()
{
    if (created_) {
        if (handle_ != -1)
            CloseHandle(Handle(handle_));
        handle_ = -1;
        DeleteFileW(Wide(path_));
        created_ = false;
        return;
    }
    if (appended_ > 0) {
        HANDLE h = Handle(handle_);
        // Once closed, the existing file is opened again just to truncate it.
        if (handle_ == -1)
            h = CreateFileW(Wide(path_),
                            GENERIC_WRITE,
                            FILE_SHARE_READ,
                            nullptr,
                            OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL,
                            nullptr);
        LARGE_INTEGER size;
        // For example, a size of 1050 with 50 appended sets the end at 1000. A file already
        // shorter than appended_ is left as it is, and failures are not reported.
        if (h != INVALID_HANDLE_VALUE && GetFileSizeEx(h, &size) && size.QuadPart >= appended_) {
            size.QuadPart -= appended_;
            if (SetFilePointerEx(h, size, nullptr, FILE_BEGIN))
                SetEndOfFile(h);
        }
        // Closes only a handle that was opened here for the truncation.
        if (h != INVALID_HANDLE_VALUE && h != Handle(handle_))
            CloseHandle(h);
        appended_ = 0;
    }
    if (handle_ != -1)
        CloseHandle(Handle(handle_));
    handle_ = -1;
}
