#pragma once

namespace voskel {

// Gives the memory freed since, such as a large file's parse after an
// import, back to the system, where the allocator would otherwise keep it
// resident for later use.
void ReturnFreedMemory();

}  // namespace voskel
