/* The floor of a command's file work: reads its input files, then writes each output file
 * under a temporary name in its folder, syncs it, renames it over the target and syncs the
 * folder, with nothing else around it. The bytes written are the input bytes over and over,
 * cut at the output's size: the same amount of work as the command, whose outputs are
 * made of its inputs.
 *
 * Usage: durable_writes [-r INPUT]... [-d FOLDER] [-l EXISTING NEW]... [-n NEW SIZE]...
 *                       [-w TARGET SIZE]...
 *   -r INPUT         read the file (all of its bytes)
 *   -d FOLDER        make the folder (a history entry's)
 *   -l EXISTING NEW  hard-link EXISTING as NEW
 *   -n NEW SIZE      write SIZE bytes into the new file NEW, without a sync of its own
 *   -w TARGET SIZE   write SIZE bytes durably over TARGET
 * The reads come first, then the folder, the links and the new files; then the folders of
 * the links and new files are synced (once each), and the writes follow in the order given.
 * Exits 1 with a message on the first failure. */

#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kMaxFiles = 64 };

static void Fail(const char* what, const char* path) {
  fprintf(stderr, "durable_writes: %s %s: ", what, path);
  perror(NULL);
  exit(1);
}

static char* input;
static size_t inputSize;

static void ReadAll(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("cannot open", path);
  for (;;) {
    char* grown = realloc(input, inputSize + 65536);
    if (grown == NULL) Fail("out of memory reading", path);
    input = grown;
    const ssize_t got = read(fd, input + inputSize, 65536);
    if (got < 0) Fail("cannot read", path);
    if (got == 0) break;
    inputSize += (size_t)got;
  }
  close(fd);
}

static void SyncFolderOf(const char* path) {
  char* copy = strdup(path);
  const int fd = open(dirname(copy), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0) Fail("cannot sync the folder of", path);
  close(fd);
  free(copy);
}

static int SameFolder(const char* a, const char* b) {
  const char* slashA = strrchr(a, '/');
  const char* slashB = strrchr(b, '/');
  const size_t lengthA = slashA ? (size_t)(slashA - a) : 0;
  const size_t lengthB = slashB ? (size_t)(slashB - b) : 0;
  return lengthA == lengthB && strncmp(a, b, lengthA) == 0;
}

/* size bytes of the input, over and over, into fd. */
static void WriteBytes(int fd, size_t size, const char* path) {
  static const char kNothing[] = "\r\n";
  size_t written = 0;
  while (written < size) {
    const char* from = inputSize > 0 ? input + written % inputSize : kNothing;
    size_t chunk = inputSize > 0 ? inputSize - written % inputSize : 1;
    if (chunk > size - written) chunk = size - written;
    if (chunk > 65536) chunk = 65536;
    const ssize_t done = write(fd, from, chunk);
    if (done <= 0) Fail("cannot write", path);
    written += (size_t)done;
  }
}

static void WriteNew(const char* path, size_t size) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot make", path);
  WriteBytes(fd, size, path);
  close(fd);
}

static void WriteDurably(const char* target, size_t size) {
  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.tmp%ld", target, (long)getpid());
  const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot make", temporary);
  WriteBytes(fd, size, temporary);
  if (fsync(fd) != 0) Fail("cannot sync", temporary);
  close(fd);
  if (rename(temporary, target) != 0) Fail("cannot rename over", target);
  SyncFolderOf(target);
}

int main(int argc, char** argv) {
  const char* folder = NULL;
  const char* links[kMaxFiles][2];
  const char* news[kMaxFiles];
  size_t newSizes[kMaxFiles];
  const char* writes[kMaxFiles];
  size_t sizes[kMaxFiles];
  int linkCount = 0;
  int newCount = 0;
  int writeCount = 0;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "-r") == 0 && i + 1 < argc) {
      ReadAll(argv[++i]);
    } else if (strcmp(argv[i], "-d") == 0 && i + 1 < argc) {
      folder = argv[++i];
    } else if (strcmp(argv[i], "-n") == 0 && i + 2 < argc && newCount < kMaxFiles) {
      news[newCount] = argv[i + 1];
      newSizes[newCount] = strtoull(argv[i + 2], NULL, 10);
      ++newCount;
      i += 2;
    } else if (strcmp(argv[i], "-l") == 0 && i + 2 < argc && linkCount < kMaxFiles) {
      links[linkCount][0] = argv[i + 1];
      links[linkCount][1] = argv[i + 2];
      ++linkCount;
      i += 2;
    } else if (strcmp(argv[i], "-w") == 0 && i + 2 < argc && writeCount < kMaxFiles) {
      writes[writeCount] = argv[i + 1];
      sizes[writeCount] = strtoull(argv[i + 2], NULL, 10);
      ++writeCount;
      i += 2;
    } else {
      fprintf(stderr, "durable_writes: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (folder != NULL && mkdir(folder, 0755) != 0) Fail("cannot make", folder);
  const char* made[2 * kMaxFiles];
  int madeCount = 0;
  for (int i = 0; i < linkCount; ++i) {
    if (link(links[i][0], links[i][1]) != 0) Fail("cannot link", links[i][1]);
    made[madeCount++] = links[i][1];
  }
  for (int i = 0; i < newCount; ++i) {
    WriteNew(news[i], newSizes[i]);
    made[madeCount++] = news[i];
  }
  for (int i = 0; i < madeCount; ++i) {
    int synced = 0;
    for (int j = 0; j < i && !synced; ++j) synced = SameFolder(made[i], made[j]);
    if (!synced) SyncFolderOf(made[i]);
  }
  for (int i = 0; i < writeCount; ++i) WriteDurably(writes[i], sizes[i]);
  free(input);
  return 0;
}
