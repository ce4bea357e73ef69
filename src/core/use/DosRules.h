#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/dos/DosKind.h"
#include "core/menus/MenuChoices.h"
#include "core/use/Findings.h"

namespace bootdeck {

// One rule of a DOS: the kinds and major versions it holds for, whether breaking it is an
// error or a warning, its code and its text. A code may have several rows, one per DOS where
// its figure differs (the length of a SHELL= line), never two for the same DOS.
struct DosRule {
  QList<DosKind> kinds;  // none for a rule of DOSBox machines, whose DOS is the emulator's
  int firstMajor = 0;    // the versions it holds for, both ends included
  int lastMajor = 99;
  FindingKind kind = FindingKind::kWarning;
  QString code;
  QString text;
  int limit = 0;  // for a rule of length: the most characters that DOS reads
};

// Every rule, one row each.
const QList<DosRule>& DosRules();

// The row of code that holds for this DOS; nullptr where none does.
const DosRule* DosRuleFor(const QString& code, DosKind kind, int major);
// The row of code for DOSBox machines; nullptr where there is none.
const DosRule* DosboxRuleFor(const QString& code);

// The one boot's files as DOS reads them: its CONFIG and its AUTOEXEC, named as DOS names
// them at boot (C:\CONFIG.SYS), with their bytes.
struct BootPair {
  QString configFile;
  QByteArray config;
  QString autoexecFile;
  QByteArray autoexec;
};

// What the rules of this DOS find in the pair, in the order of the lines. A CONFIG that draws
// a boot menu is checked per choice: the rules of order and count (EMM386 before HIMEM, more
// than one SHELL=, the upper memory) hold within the lines one choice gets, in the order DOS
// runs them, never across choices. A finding is told once per line, with the choices it
// holds for named when not every choice has it. followed reads the files the menu hands on
// to (a CHAIN= file, a batch file the AUTOEXEC copies and starts); without it they are not
// followed.
QList<Finding> DosRuleFindings(DosKind kind, int major, const BootPair& pair,
                               const MenuFileReader& followed = {});

// What the rules of DOSBox machines find in the pair: lines that load high while the
// emulator gives no upper memory ([dos] umb off, as the Use leaves it). configTaken: the
// emulator runs the Config's lines (DOSBox-X's [config]); elsewhere they are not run.
QList<Finding> DosboxRuleFindings(bool upperMemory, bool configTaken, const BootPair& pair);

}  // namespace bootdeck
