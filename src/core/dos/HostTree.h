#pragma once

#include <sys/stat.h>

#include <QString>
#include <QStringList>
#include <utility>

namespace bootdeck {

// A file descriptor, closed with its owner.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Reset(int fd = -1);
  // Gives the descriptor up to a new owner (closedir of an fdopendir'd folder).
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// Where a path led beneath a host tree. The folder is held open, so whatever is done with
// the last name (opened, replaced, removed) happens in the folder that was checked, even
// when a link is swapped in on the way meanwhile.
struct HostPlace {
  // The deepest folder reached: the one that holds the last name, or the missing name at
  // missingAt. Invalid when the tree's root cannot be opened or the path leads outside.
  UniqueFd folder;
  QString folderPath;  // its host path, links resolved
  // The name in folder: the last one (the file a link names, when the last name is a link
  // that was followed), or the one at missingAt; "." for the root itself.
  QString name;
  // Every name as the folders spell it where it exists (the exact spelling first, else the
  // first match in sorted order), the rest as written.
  QStringList spelling;
  bool rootMissing = false;
  bool exists = false;  // the last name exists; status then tells what it is
  struct stat status {};
  bool isLink = false;       // the last name is a link (followed only when asked)
  qsizetype missingAt = -1;  // the first name that is not there, or not a folder on the way
  qsizetype outsideAt = -1;  // the name whose link leads outside every tree the walk may enter

  QString HostPath() const;
};

// A folder of the host beneath which every path is resolved, name by name and without
// letting the kernel follow any link: a link inside is followed when its target, as the host
// resolves it, lies inside the root or inside one of the folders links may also lead into;
// any other link counts as outside. Folders are opened relative to the one that holds
// them, so nothing swapped in between a look and the next step leads anywhere else.
class HostTree {
 public:
  // root and linkFolders as host paths; each is resolved to its real path when needed.
  explicit HostTree(QString root, QStringList linkFolders = {});

  enum class Names { kExact, kAnyCase };
  enum class LastLink { kFollow, kKeep };
  HostPlace Walk(const QStringList& names, Names matching, LastLink last = LastLink::kFollow) const;

  // What the link name in folder leads to: kind of file and the place, beneath the trees.
  enum class Reach { kReached, kMissing, kOutside };
  Reach FollowLink(int folder, const QString& folderPath, const QByteArray& name,
                   HostPlace& target) const;

  const QString& root() const { return root_; }

 private:
  Reach WalkFrom(UniqueFd folder, QString folderPath, const QStringList& names, Names matching,
                 bool followLast, int depth, HostPlace& place) const;
  Reach Follow(int folder, const QString& folderPath, const QByteArray& name, int depth,
               HostPlace& target) const;

  QString root_;
  QStringList linkFolders_;
  mutable QStringList realRoots_;  // root_ first, then the link folders; empty until needed
};

}  // namespace bootdeck
