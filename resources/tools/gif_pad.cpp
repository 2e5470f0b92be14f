// gif_pad FILE BYTES: grows a GIF file to exactly BYTES bytes by inserting a comment
// extension (0x21 0xFE, sub-blocks of at most 255 bytes, 0x00) before the trailer 0x3B.
// The picture itself is untouched. Fails when the file is no GIF, is already larger, or
// the gap is one a comment cannot fill (1, 2 or 4 bytes).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The comment extension of exactly `size` bytes, or empty when no comment has that size.
std::vector<unsigned char> commentOfSize(long size) {
    std::vector<unsigned char> out;
    if (size < 3 || size == 4) return out;
    out = {0x21, 0xFE};
    long data = size - 3;  // sub-block bytes: each block is its length byte plus 1..255 bytes
    while (data > 0) {
        long block = data > 256 ? 255 : data - 1;
        if (data - (block + 1) == 1) --block;  // never leave a lone byte for the next block
        out.push_back(static_cast<unsigned char>(block));
        for (long i = 0; i < block; ++i) out.push_back(' ');
        data -= block + 1;
    }
    out.push_back(0x00);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gif_pad FILE BYTES\n");
        return 2;
    }
    const std::string path = argv[1];
    const long want = std::strtol(argv[2], nullptr, 10);
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "gif_pad: cannot read %s\n", path.c_str());
            return 1;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.size() < 14 || std::string(bytes.begin(), bytes.begin() + 3) != "GIF" ||
        bytes.back() != 0x3B) {
        std::fprintf(stderr, "gif_pad: %s is not a GIF ending in its trailer\n", path.c_str());
        return 1;
    }
    const long have = static_cast<long>(bytes.size());
    if (have > want) {
        std::fprintf(stderr, "gif_pad: %s has %ld bytes, more than %ld\n", path.c_str(), have,
                     want);
        return 1;
    }
    if (have < want) {
        const std::vector<unsigned char> comment = commentOfSize(want - have);
        if (comment.empty()) {
            std::fprintf(stderr, "gif_pad: %s: a gap of %ld bytes cannot be filled\n", path.c_str(),
                         want - have);
            return 1;
        }
        bytes.insert(bytes.end() - 1, comment.begin(), comment.end());
        // Comment extensions belong to GIF89a.
        bytes[3] = '8';
        bytes[4] = '9';
        bytes[5] = 'a';
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "gif_pad: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
