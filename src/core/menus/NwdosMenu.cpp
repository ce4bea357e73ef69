#include "core/menus/NwdosMenu.h"

#include <algorithm>
#include <optional>

#include "core/dos/DosError.h"
#include "core/menus/BatchMenu.h"

namespace bootdeck {

namespace {

const QString kEcho = QStringLiteral("Echo ");
const QString kFrameLine = kEcho + QString(40, QLatin1Char('-'));
// The list entries visited after the selected default: at most the first nine presets.
constexpr int kMaxVisitedEntry = 9;

// One run of the generator: its files, the preset source and the item numbering.
class NwdosMenuWriter {
 public:
  NwdosMenuWriter(const QString& outputDirectory, const DefaultConfigSelection& selection,
                  ProfileStore& profile, GeneratorFiles& files)
      : selection_(selection),
        profile_(profile),
        files_(files),
        batch_(files.file1, outputDirectory) {}

  // The list entries in the order both passes visit them: the selected default first, then
  // entries 1 to the last visited one.
  QVector<int> VisitOrder() const {
    QVector<int> order;
    if (selection_.HasDefault()) order.append(selection_.selectedEntry);
    const int lastEntry = std::min(selection_.Count() - 1, kMaxVisitedEntry);
    for (int k = 1; k <= lastEntry; ++k) {
      if (k != selection_.selectedEntry) order.append(k);
    }
    return order;
  }

  // First pass: the AUTOEXEC branch and the menu line of entry k.
  void WriteMenuItem(int k) {
    if (!Read(k)) return;
    const QString item = QString::number(itemNumber_);
    if (!switchList_.isEmpty()) switchList_ += QStringLiteral(", ");
    switchList_ += QStringLiteral("Menu") + item;
    batch_.WriteBranch(QStringLiteral(":Menu") + item, QStringLiteral(";  ") + preset_.description,
                       preset_.autoexec);
    files_.file2.WriteLine(kEcho + item + QStringLiteral(".  ") + preset_.description);
    ++itemNumber_;
  }

  // Second pass: the CONFIG section of entry k.
  void WriteItemSection(int k) {
    if (!Read(k)) return;
    const QString item = QString::number(itemNumber_);
    files_.file2.WriteLine(QStringLiteral(":Menu") + item);
    files_.file2.WriteLine(kEcho + QStringLiteral("Menu Item ") + item + QStringLiteral(": ") +
                           preset_.description);
    files_.file2.WriteLine(
        QStringLiteral("?\"Do you want to make a different selection? (Y/N)\" GoTo Menu"));
    files_.file2.WriteLine(QStringLiteral("Set Config=Menu") + item);
    if (!PresetFields::NamesNoFile(preset_.config)) {
      files_.file2.WriteLine(QStringLiteral("Chain=") + preset_.config);
    }
    files_.file2.WriteLine(QStringLiteral("Return"));
    files_.file2.WriteLine(QString());
    ++itemNumber_;
  }

  BatchMenuWriter& batch() { return batch_; }
  void StartPass() { itemNumber_ = 1; }
  int ItemsWritten() const { return itemNumber_ - 1; }
  const QString& SwitchList() const { return switchList_; }
  const QString& CurrentConfig() const { return preset_.config; }

 private:
  // Reads the preset of entry k, once for both passes (each read reads the settings file);
  // true when it is defined.
  bool Read(int k) {
    if (read_.size() <= k) read_.resize(k + 1);
    if (!read_[k]) read_[k] = ReadPresetFiles(profile_, selection_.presetNumbers.at(k));
    preset_ = *read_[k];
    return preset_.IsDefined();
  }

  const DefaultConfigSelection& selection_;
  ProfileStore& profile_;
  GeneratorFiles& files_;
  BatchMenuWriter batch_;
  PresetFields preset_;
  QVector<std::optional<PresetFields>> read_;  // by entry, once read
  int16_t itemNumber_ = 1;
  QString switchList_;
};

}  // namespace

bool BuildNwdosMenu(const QString& outputDirectory, const DefaultConfigSelection& selection,
                    ProfileStore& profile, const Machine& machine, UserInterface& ui) {
  GeneratorFiles files(machine, ui);
  NwdosMenuWriter writer(outputDirectory, selection, profile, files);
  const QVector<int> order = writer.VisitOrder();
  try {
    files.file1.Open(machine, outputDirectory + kGeneratedAutoexecName);
    writer.batch().WriteOpening({QStringLiteral("GoTo %Config%")});

    files.file2.Open(machine, outputDirectory + kGeneratedConfigName);
    files.file2.WriteLine(QStringLiteral(":Menu"));
    files.file2.WriteLine(kEcho);
    files.file2.WriteLine(kFrameLine);
    files.file2.WriteLine(kEcho + QStringLiteral("Bootdeck NWDOS Startup Menu"));
    files.file2.WriteLine(kFrameLine);

    // Without a default the menu waits for a key.
    if (selection.HasDefault()) {
      files.file2.WriteLine(QStringLiteral("TimeOut=5"));
      files.file2.WriteLine(QString());
    }
    writer.StartPass();
    for (const int k : order) writer.WriteMenuItem(k);

    writer.batch().WriteEnding();
    files.file1.Complete();

    files.file2.WriteLine(kEcho);
    files.file2.WriteLine(kEcho + QStringLiteral("Please select menu item number 1..") +
                          QString::number(writer.ItemsWritten()) + QStringLiteral(". <1> ? "));
    files.file2.WriteLine(QStringLiteral(";      Menu1 is always the default item"));
    files.file2.WriteLine(QStringLiteral("Switch ") + writer.SwitchList());
    files.file2.WriteLine(QStringLiteral("Exit"));
    files.file2.WriteLine(QString());

    // The same presets in the same order, so that the MenuN labels of both files match.
    writer.StartPass();
    for (const int k : order) writer.WriteItemSection(k);

    files.CommitOutputs();
    return true;
  } catch (const DosError& e) {
    files.ReportGeneratorError(e, writer.CurrentConfig());
    return false;
  }
}

}  // namespace bootdeck
