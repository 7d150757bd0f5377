// The I/O floor for feniko-cli over a file of amounts: a process of the same
// shape (standard input in 64 KiB reads, standard output in 64 KiB writes)
// that only finds each line and writes it back. What feniko-cli spends
// beyond this is reading the amount, converting it and building its line.

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace {

std::array<char, 1 << 16> input;
std::array<char, 1 << 16> output;
std::size_t pending = 0;

bool WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = write(1, data, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

bool Put(const char* data, std::size_t size) {
  if (pending + size > output.size()) {
    if (!WriteAll(output.data(), pending)) return false;
    pending = 0;
    if (size > output.size()) return WriteAll(data, size);
  }
  std::memcpy(output.data() + pending, data, size);
  pending += size;
  return true;
}

}  // namespace

int main() {
  // Lines here are short; one running over the end of a read block is
  // written back in two pieces, which does not change the output.
  for (;;) {
    const ssize_t count = read(0, input.data(), input.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    const char* begin = input.data();
    const char* const end = begin + count;
    while (begin < end) {
      const auto* newline =
          static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
      const char* stop = newline == nullptr ? end : newline + 1;
      if (!Put(begin, static_cast<std::size_t>(stop - begin))) return 1;
      begin = stop;
    }
  }
  return WriteAll(output.data(), pending) ? 0 : 1;
}
