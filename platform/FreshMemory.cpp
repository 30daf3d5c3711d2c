#include "platform/FreshMemory.h"

#include <sys/mman.h>

#include <limits>
#include <new>

namespace nyanso {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Blocks from half a huge page up are worth a whole one.
bool UsesHugePages(std::size_t size) {
    return size >= kHugePage / 2;
}

std::size_t MappedLength(std::size_t size) {
    if (!UsesHugePages(size)) {
        return size;
    }
    return (size + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

std::uint8_t* MapFreshMemory(std::size_t size) noexcept {
    if (size == 0 || size > std::numeric_limits<std::size_t>::max() - 2 * kHugePage) {
        return nullptr;
    }
    const std::size_t length = MappedLength(size);
    if (!UsesHugePages(size)) {
        void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(p);
    }
    // Many kernels place a mapping of whole huge pages on a boundary by themselves.
    void* direct =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (direct == MAP_FAILED) {
        return nullptr;
    }
    if (reinterpret_cast<std::uintptr_t>(direct) % kHugePage == 0) {
        madvise(direct, length, MADV_HUGEPAGE);
        return static_cast<std::uint8_t*>(direct);
    }
    munmap(direct, length);
    // Elsewhere: one huge page more than needed, so that the block can start on a
    // boundary; the parts before and after it go back at once.
    const std::size_t over = length + kHugePage;
    void* raw = mmap(nullptr, over, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    auto* const first = static_cast<std::uint8_t*>(raw);
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    const std::size_t head = (kHugePage - address % kHugePage) % kHugePage;
    std::uint8_t* const block = first + head;
    if (head > 0) {
        munmap(first, head);
    }
    const std::size_t tail = over - head - length;
    if (tail > 0) {
        munmap(block + length, tail);
    }
    // Only advice: without huge pages the block still works, with small pages.
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

void UnmapFreshMemory(std::uint8_t* block, std::size_t size) noexcept {
    if (block != nullptr) {
        munmap(block, MappedLength(size));
    }
}

FreshBuffer::FreshBuffer(std::size_t size) : data_(MapFreshMemory(size)), size_(size) {
    if (data_ == nullptr) {
        throw std::bad_alloc();
    }
}

FreshBuffer::~FreshBuffer() {
    UnmapFreshMemory(data_, size_);
}

}  // namespace nyanso
