#include "imagefiles/PngEncoder.h"

#include <zlib.h>

#include <limits>
#include <new>
#include <stdexcept>

#include "imagefiles/Adler32.h"
#include "imagefiles/PngChunk.h"
#include "imagefiles/PngFilter.h"

namespace nyanso {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

constexpr int kCompressionLevel = 7;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

// zlib's own two header bytes for a 32 KiB window at level 7: deflate, window size 2^15,
// "maximum compression" as the level class, and the check bits.
constexpr std::uint8_t kZlibHeader[2] = {0x78, 0xDA};

}  // namespace

struct PngEncoder::Stream {
    z_stream z{};
    bool open = false;
    ~Stream() {
        if (open) {
            deflateEnd(&z);
        }
    }
};

PngEncoder::PngEncoder(ByteSink& sink, std::int32_t width, std::int32_t height, int bitDepth)
    : sink_(sink),
      width_(width),
      height_(height),
      bitDepth_(bitDepth),
      scanlineSize_(bitDepth == 16 ? FilteredScanlineSize16(width) : FilteredScanlineSize(width)) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("PNG image size out of range");
    }
    if (bitDepth != 8 && bitDepth != 16) {
        throw std::invalid_argument("PNG bits per sample must be 8 or 16");
    }
    scanline_.reset(new std::uint8_t[scanlineSize_]);
    buffer_.reset(new std::uint8_t[kIdatSize]);
    stream_ = std::make_unique<Stream>();
    // The compressor makes the raw deflate data; the zlib header and the Adler-32 that ends
    // the stream are ours. They are the bytes zlib would write, and the deflate data do not
    // depend on them, but zlib sums the input a byte at a time, which is a tenth of its
    // time; UpdateAdler32 takes a fraction of that.
    const int status = deflateInit2(&stream_->z, kCompressionLevel, Z_DEFLATED, -kWindowBits,
                                    kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (status == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    if (status != Z_OK) {
        throw std::runtime_error("the PNG compressor cannot start");
    }
    stream_->open = true;
    stream_->z.next_out = buffer_.get();
    stream_->z.avail_out = static_cast<uInt>(kIdatSize);

    sink_.Write(kSignature, sizeof kSignature);
    std::uint8_t header[13];
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header + 4, static_cast<std::uint32_t>(height));
    header[8] = static_cast<std::uint8_t>(bitDepth);  // bits per sample
    header[9] = 2;                                    // truecolour: red, green, blue
    header[10] = 0;                                   // deflate
    header[11] = 0;                                   // a filter-type byte before each scanline
    header[12] = 0;                                   // not interlaced
    WritePngChunk(sink_, "IHDR", header, sizeof header);
    PutStreamBytes(kZlibHeader, sizeof kZlibHeader);
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::EmitBuffer() {
    const std::size_t used = kIdatSize - stream_->z.avail_out;
    if (used > 0) {
        WritePngChunk(sink_, "IDAT", buffer_.get(), used);
    }
    stream_->z.next_out = buffer_.get();
    stream_->z.avail_out = static_cast<uInt>(kIdatSize);
}

void PngEncoder::PutStreamBytes(const std::uint8_t* bytes, std::size_t size) {
    z_stream& z = stream_->z;
    for (std::size_t i = 0; i < size; ++i) {
        *z.next_out++ = bytes[i];
        if (--z.avail_out == 0) {
            EmitBuffer();
        }
    }
}

void PngEncoder::Compress(int flush) {
    z_stream& z = stream_->z;
    for (;;) {
        const int status = deflate(&z, flush);
        if (status == Z_STREAM_ERROR) {
            throw std::runtime_error("the PNG compressor failed");
        }
        // A full buffer goes out at once as one chunk of exactly kIdatSize bytes.
        const bool full = z.avail_out == 0;
        if (full) {
            EmitBuffer();
        }
        if (flush == Z_FINISH) {
            if (status == Z_STREAM_END) {
                return;
            }
        } else if (!full && z.avail_in == 0) {
            return;
        }
    }
}

void PngEncoder::WriteRow(const std::uint8_t* row) {
    if (finished_ || rowsWritten_ >= height_) {
        throw std::logic_error("more PNG rows than the image has");
    }
    if (bitDepth_ == 16) {
        FilterSubScanline16(row, width_, scanline_.get());
    } else {
        FilterSubScanline(row, width_, scanline_.get());
    }
    z_stream& z = stream_->z;
    std::uint8_t* next = scanline_.get();
    std::size_t left = scanlineSize_;
    adler_ = UpdateAdler32(adler_, next, left);
    // avail_in is 32 bits wide: a scanline longer than that goes in pieces.
    while (left > 0) {
        const uInt piece = left > std::numeric_limits<uInt>::max()
                               ? std::numeric_limits<uInt>::max()
                               : static_cast<uInt>(left);
        z.next_in = next;
        z.avail_in = piece;
        Compress(Z_NO_FLUSH);
        next += piece;
        left -= piece;
    }
    ++rowsWritten_;
}

void PngEncoder::Finish() {
    if (finished_) {
        return;
    }
    if (rowsWritten_ != height_) {
        throw std::logic_error("PNG rows missing");
    }
    stream_->z.next_in = nullptr;
    stream_->z.avail_in = 0;
    Compress(Z_FINISH);
    std::uint8_t check[4];
    PutBigEndian32(check, adler_);
    PutStreamBytes(check, sizeof check);
    // What is left (never nothing: a finished stream ends with its checksum) is the last
    // chunk; a stream that filled the buffer exactly already went out whole.
    EmitBuffer();
    WritePngChunk(sink_, "IEND", nullptr, 0);
    finished_ = true;
}

}  // namespace nyanso
