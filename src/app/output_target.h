#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "sheet/pdf_export.h"

// The descriptor that an export path names when it means a stream this
// process has open rather than a file: "-" (standard output), /dev/stdout,
// /dev/stderr, /dev/fd/N and /proc/self/fd/N. Such a stream is written in
// place; replacing the name by a new file, as a file is replaced, would
// put a file of its own where the shell's was (`--pdf /dev/stdout >>
// app.log` would lose app.log).
std::optional<int> StreamDescriptor(const QString& path);

// The writer for --pdf PATH: into the stream PATH names, or else a file
// that appears only once it is complete.
std::unique_ptr<SheetPdfWriter> PdfWriterFor(const QString& path);
