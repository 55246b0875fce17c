#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "os/export_output.h"

// The descriptor that an export path names when it means a stream this
// process has open rather than a file: "-" (standard output), /dev/stdout,
// /dev/stderr, /dev/fd/N and /proc/self/fd/N. Such a stream is written in
// place; replacing the name by a new file, as a file is replaced, would
// put a file of its own where the shell's was (`--pdf /dev/stdout >>
// app.log` would lose app.log).
std::optional<int> StreamDescriptor(const QString& path);

// Where an export of PATH writes: into the stream PATH names, or else a file
// that appears only once it is complete; what names the stream's contents
// in a message ("PDF" gives "PDF на стандартный вывод").
std::unique_ptr<ExportOutput> OutputFor(const QString& path, const QString& what);
