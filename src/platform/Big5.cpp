/*
 * Converts text between Unicode and Big5 (code page 950) through iconv, putting '?' in place of
 * whatever cannot be converted. A Converter wraps one iconv descriptor, and its run method pushes
 * the input through a fixed output buffer. When iconv stops on a bad or truncated sequence, run
 * asks a length function how many input bytes to skip: Utf8Length when encoding, Big5Length when
 * decoding. Each thread keeps one converter per direction and resets it at the start of every run.
 * The file helpers read or write a whole file through these conversions.
 */
#include "platform/Big5.h"

#include <QFile>
#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() { if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts; on an invalid or unmappable input sequence writes `replacement`
    // and skips one input character (its length given by `skip`).
    template <typename Skip>
    QByteArray run(const QByteArray& in, const QByteArray& replacement, Skip skip) {
        QByteArray out;
        if (!ok()) return out;
        // Clears any shift state left from an earlier run, because the thread-local descriptor is
        // reused across calls.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = static_cast<size_t>(in.size());
        char buf[4096];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<qsizetype>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                // Only the buffer was full and its bytes are already appended, so the loop simply
                // converts on with an empty buffer.
                if (errno == E2BIG) continue;
                // EILSEQ or EINVAL (truncated sequence at the end)
                size_t n = skip(reinterpret_cast<const unsigned char*>(src), srcLeft);
                // A skip of 0 would loop forever and one beyond srcLeft would overrun the input,
                // so both fall back to one byte; srcLeft is at least 1 inside the loop.
                if (n == 0 || n > srcLeft) n = srcLeft < 1 ? 0 : 1;
                src += n;
                srcLeft -= n;
                out.append(replacement);
                // Resets the state after the error so the next chunk starts clean.
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        // A call with no input writes any closing shift sequence into the buffer.
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, static_cast<qsizetype>(dst - buf));
        return out;
    }

private:
    iconv_t cd_;
};

size_t Utf8Length(const unsigned char* p, size_t left) {
    const unsigned char c = p[0];
    size_t n = 1;
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    // A lead byte of 0xE4 with only 2 bytes left yields 2, not 3, so the skip never passes the
    // end.
    return n > left ? left : n;
}

// Example: 0xA4 0x41 is skipped as one character, while 0xA4 0x31 skips only 0xA4 and keeps the
// '1'.
size_t Big5Length(const unsigned char* p, size_t left) {
    // A lead byte of a double-byte character takes its trail byte with it,
    // unless the trail byte is itself plain ASCII that must not be swallowed.
    if (p[0] >= 0x81 && p[0] <= 0xFE && left >= 2 && p[1] >= 0x40) return 2;
    return 1;
}

}  // namespace

QByteArray ToBig5(const QString& text) {
    // Built on this thread's first call and kept for the thread's lifetime, so no two threads
    // share one descriptor's state.
    thread_local Converter conv("CP950", "UTF-8");
    return conv.run(text.toUtf8(), QByteArrayLiteral("?"), Utf8Length);
}

QString FromBig5(const QByteArray& bytes) {
    thread_local Converter conv("UTF-8", "CP950");
    return QString::fromUtf8(conv.run(bytes, QByteArrayLiteral("?"), Big5Length));
}

bool ReadBig5File(const QString& path, QString* text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    *text = FromBig5(f.readAll());
    return true;
}

bool WriteBig5File(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = ToBig5(text);
    // Returns false also when fewer bytes are written than were converted, or when the flush
    // fails.
    return f.write(bytes) == bytes.size() && f.flush();
}
