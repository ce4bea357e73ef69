#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace bootdeck {

// The lines of a DOS text without their line ends (CR LF or a bare LF), as views into text:
// a text ending in a line end has an empty last line. Views, since a long boot file is
// looked through at every Use and a string of its own for each line costs more than that.
QList<QStringView> TextLines(const QString& text);
// The same for the text's bytes, before they are decoded.
QList<QByteArrayView> TextLines(QByteArrayView text);
// Of those lines, the ones that hold at least one of the bytes of anyOf (at most four), in
// order. Found by searching the whole text for those bytes, so a line without one (the
// comments of a long boot file) is never looked at.
QList<QByteArrayView> TextLinesHolding(QByteArrayView text, QByteArrayView anyOf);

// Ctrl+Z ends a DOS text file: DOS reads nothing after it (COPY CON leaves one after the last
// line).
constexpr char kDosEndOfText = '\x1a';
// What DOS reads of a text file: the bytes before its first Ctrl+Z.
QByteArrayView TextDosReads(const QByteArray& text);

}  // namespace bootdeck
