// Fuzzes one document reader, named when the target is built: VARENDA_FUZZ_READER is a
// function that takes a document's text as a std::string_view, from VARENDA_FUZZ_HEADER.
// Whatever it returns is dropped; the sanitizers and the fuzzer judge the reading itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include VARENDA_FUZZ_HEADER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)VARENDA_FUZZ_READER(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
