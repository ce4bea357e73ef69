#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/dos/DosKind.h"
#include "core/use/Findings.h"

namespace bootdeck {

// One rule of a DOS: the kinds and major versions it holds for, whether breaking it is an
// error or a warning, its code and its text.
struct DosRule {
  QList<DosKind> kinds;
  int firstMajor = 0;  // the versions it holds for, both ends included
  int lastMajor = 99;
  FindingKind kind = FindingKind::kWarning;
  QString code;
  QString text;
};

// Every rule, one row each.
const QList<DosRule>& DosRules();

// The row of code that holds for this DOS; nullptr where none does.
const DosRule* DosRuleFor(const QString& code, DosKind kind, int major);

// The one boot's files as DOS reads them: its CONFIG and its AUTOEXEC, named as DOS names
// them at boot (C:\CONFIG.SYS), with their bytes.
struct BootPair {
  QString configFile;
  QByteArray config;
  QString autoexecFile;
  QByteArray autoexec;
};

// What the rules of this DOS find in the pair, in the order of the lines. A CONFIG that draws
// a boot menu has its rules of order and count (EMM386 before HIMEM, more than one SHELL=, the
// upper memory) left out here: they hold within one choice of the menu, never across them.
QList<Finding> DosRuleFindings(DosKind kind, int major, const BootPair& pair);

}  // namespace bootdeck
