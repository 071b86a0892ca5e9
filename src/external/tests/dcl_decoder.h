// An independent decoder of the PKWARE DCL "implode" format, written from
// the format's public description, used to check what the library writes.
// Bits are read from the least significant end of each byte; Huffman codes
// are canonical and stored inverted; code tables are given as run-length
// lists of code lengths (low nibble: length; high nibble: repeat - 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dcl {

class Decoder {
public:
    explicit Decoder(const std::string& in) : m_in(in) {}

    std::optional<std::string> run()
    {
        if (m_in.size() < 2)
            return std::nullopt;
        const int lit = static_cast<unsigned char>(m_in[0]);
        const int dict = static_cast<unsigned char>(m_in[1]);
        if (lit > 1 || dict < 4 || dict > 6)
            return std::nullopt;
        m_pos = 2;
        static const Huffman litcode(kLit), lencode(kLen), distcode(kDist);
        std::string out;
        for (;;) {
            const int flag = bits(1);
            if (flag < 0)
                return std::nullopt;
            if (flag) {
                const int sym = decode(lencode);
                if (sym < 0)
                    return std::nullopt;
                const int e = bits(kExtra[sym]);
                if (e < 0)
                    return std::nullopt;
                const int len = kBase[sym] + e;
                if (len == 519)
                    return out;
                const int lowBits = len == 2 ? 2 : dict;
                const int d = decode(distcode);
                const int low = bits(lowBits);
                if (d < 0 || low < 0)
                    return std::nullopt;
                const std::size_t dist = (static_cast<std::size_t>(d) << lowBits) + low + 1;
                if (dist > out.size())
                    return std::nullopt;
                for (int i = 0; i < len; ++i)
                    out += out[out.size() - dist];
            } else {
                const int c = lit ? decode(litcode) : bits(8);
                if (c < 0)
                    return std::nullopt;
                out += static_cast<char>(c);
            }
        }
    }

private:
    struct Huffman {
        std::vector<int> count, symbol;
        explicit Huffman(const std::vector<int>& rep)
        {
            std::vector<int> length;
            for (int b : rep)
                for (int k = 0; k <= (b >> 4); ++k)
                    length.push_back(b & 15);
            count.assign(16, 0);
            for (int l : length)
                ++count[l];
            std::vector<int> offs(16, 0);
            for (int l = 1; l < 15; ++l)
                offs[l + 1] = offs[l] + count[l];
            symbol.assign(length.size(), 0);
            for (std::size_t s = 0; s < length.size(); ++s)
                if (length[s])
                    symbol[offs[length[s]]++] = static_cast<int>(s);
        }
    };

    int bits(int need)
    {
        int v = 0;
        for (int i = 0; i < need; ++i) {
            if (m_pos >= m_in.size())
                return -1;
            const int b = (static_cast<unsigned char>(m_in[m_pos]) >> m_bit) & 1;
            v |= b << i;
            if (++m_bit == 8) {
                m_bit = 0;
                ++m_pos;
            }
        }
        return v;
    }

    int decode(const Huffman& h)
    {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            const int b = bits(1);
            if (b < 0)
                return -1;
            code |= b ^ 1;
            const int count = h.count[len];
            if (code < first + count)
                return h.symbol[index + (code - first)];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        return -1;
    }

    inline static const std::vector<int> kLit = {
        11, 124, 8, 7, 28, 7, 188, 13, 76, 4, 10, 8, 12, 10, 12, 10, 8, 23, 8, 9, 7, 6, 7, 8, 7, 6, 55, 8, 23, 24,
        12, 11, 7, 9, 11, 12, 6, 7, 22, 5, 7, 24, 6, 11, 9, 6, 7, 22, 7, 11, 38, 7, 9, 8, 25, 11, 8, 11, 9, 12,
        8, 12, 5, 38, 5, 38, 5, 11, 7, 5, 6, 21, 6, 10, 53, 8, 7, 24, 10, 27, 44, 253, 253, 253, 252, 252, 252,
        13, 12, 45, 12, 45, 12, 61, 12, 45, 44, 173};
    inline static const std::vector<int> kLen = {2, 35, 36, 53, 38, 23};
    inline static const std::vector<int> kDist = {2, 20, 53, 230, 247, 151, 248};
    static constexpr int kBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
    static constexpr int kExtra[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

    const std::string& m_in;
    std::size_t m_pos = 0;
    int m_bit = 0;
};

inline std::optional<std::string> expand(const std::string& in)
{
    return Decoder(in).run();
}

} // namespace dcl
