// Stands in for the browser in the tests: the shell runs it for every web
// address opened, and it appends the address to the file named first.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  FILE* f = std::fopen(argv[1], "ab");
  if (f == nullptr) return 1;
  std::fprintf(f, "%s\n", argv[2]);
  std::fclose(f);
  return 0;
}
