#pragma once

#include <QByteArray>
#include <filesystem>

// The whole file. Both throw std::runtime_error naming the file when it can't be done.
QByteArray ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const QByteArray& bytes);
