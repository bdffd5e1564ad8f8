#include "tests/support/file_bytes.h"

#include <QFile>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file, const QFile& handle) {
  throw std::runtime_error(std::string("cannot ") + what + " " + file.string() + ": " +
                           handle.errorString().toStdString());
}

}  // namespace

QByteArray ReadBytes(const std::filesystem::path& file) {
  QFile handle(QString::fromStdString(file.string()));
  if (!handle.open(QIODevice::ReadOnly)) Fail("read", file, handle);
  return handle.readAll();
}

void WriteBytes(const std::filesystem::path& file, const QByteArray& bytes) {
  QFile handle(QString::fromStdString(file.string()));
  if (!handle.open(QIODevice::WriteOnly) || handle.write(bytes) != bytes.size())
    Fail("write", file, handle);
}
