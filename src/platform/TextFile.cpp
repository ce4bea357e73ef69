#include "platform/TextFile.h"

#include <QFile>

namespace bootdeck {
TextFileWriter::TextFileWriter() = default;
TextFileWriter::~TextFileWriter() = default;
void TextFileWriter::Open(const Machine&, const QString&) {}
void TextFileWriter::WriteLine(const QString&) {}
void TextFileWriter::Close() {}
bool TextFileWriter::IsOpen() const { return false; }
TextFileReader::TextFileReader() = default;
TextFileReader::~TextFileReader() = default;
void TextFileReader::Open(const Machine&, const QString&) {}
bool TextFileReader::AtEnd() const { return true; }
QString TextFileReader::ReadLine() { return QString(); }
void TextFileReader::Close() {}
bool TextFileReader::IsOpen() const { return false; }
}  // namespace bootdeck
