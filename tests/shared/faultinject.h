// Fault injection for file I/O, linked into a test program.
//
// The program's own definitions of open, read, write, fsync, fdatasync,
// flock and fcntl take the place of the C library's for every library in the
// process (Qt included), and pass through unless the environment asks for a
// fault on a file whose path starts with VXM_FAULT_PATH. The settings live in
// the environment, so child processes started by the test inherit them.
//
// VXM_FAULT is a comma-separated list of:
//   read:N      reading fails with EIO once N bytes of the file were read
//   open-read   opening the file for reading fails with EACCES
//   write:N     writing fails with ENOSPC once N bytes were written
//   fsync       fsync() and fdatasync() fail with EIO
//   nolock      flock() and fcntl() record locks fail with ENOLCK
// A file counts by the path it was opened with; a folder opened with O_TMPFILE
// passes its faults to the unnamed file (QSaveFile makes those).
#pragma once

#include <QByteArray>
#include <QString>

namespace FaultInject {

void set(const QString &pathPrefix, const QByteArray &faults);
void clear();

// Clears the faults when it goes out of scope, so a failing check that returns
// early leaves the next test function alone.
struct Scope
{
    Scope(const QString &pathPrefix, const QByteArray &faults) { set(pathPrefix, faults); }
    ~Scope() { clear(); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

} // namespace FaultInject
