#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/dos/Drive.h"
#include "support/CaseNames.h"

namespace bootdeck::testing {

// A drive to run the drive contract against, with whatever keeps its storage alive (a
// temporary folder, an image file). Each kind of drive adds one factory to the contract's
// instantiation.
struct DriveUnderTest {
  virtual ~DriveUnderTest() = default;
  virtual Drive& drive() = 0;
};

struct DriveKind {
  QString name;
  std::function<std::unique_ptr<DriveUnderTest>()> make;
};

// The contract's fixture: each test gets a fresh, empty drive of the kind.
class DriveContractTest : public ::testing::TestWithParam<DriveKind> {
 protected:
  void SetUp() override { underTest_ = GetParam().make(); }
  Drive& drive() const { return underTest_->drive(); }

  void Put(const QStringList& path, const QByteArray& bytes) const {
    const std::unique_ptr<FileReplacement> out = drive().Replace(path);
    out->Write(bytes);
    out->Commit();
  }

 private:
  std::unique_ptr<DriveUnderTest> underTest_;
};

}  // namespace bootdeck::testing
