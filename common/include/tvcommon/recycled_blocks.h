// Memory for the engines' word lists: a chunk makes and frees hundreds of small
// blocks (word nodes, readings, variants and their parts), so freed blocks are
// kept, by size, in a bounded store and handed out again before the system
// allocator is asked.
#pragma once

#include <cstddef>
#include <new>

namespace tvcommon {

// A block of size bytes (a kept one when there is one); null when out of memory.
void *TakeBlock(std::size_t size) noexcept;
// Takes back a block of size bytes that TakeBlock gave; kept while its size's store has room.
void GiveBlock(void *block, std::size_t size) noexcept;

// The allocation functions of a class whose objects come from the store. The
// sized delete gets the size of the object's own class, so derived classes share them.
struct RecycledBlock {
    static void *operator new(std::size_t size) {
        void *block = TakeBlock(size);
        if (block == nullptr)
            throw std::bad_alloc();
        return block;
    }
    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
        return TakeBlock(size);
    }
    static void operator delete(void *block, std::size_t size) noexcept { GiveBlock(block, size); }
};

} // namespace tvcommon
