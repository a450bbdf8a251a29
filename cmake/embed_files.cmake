# Writes a C++ source that holds files as arrays of bytes and a function that finds them by
# name, for smsdock_embed_files (EmbedFiles.cmake), which runs it at build time:
#
#   cmake -DOUTPUT=out.cpp -DHEADER=app/x.h -DFUNCTION=smsdock::Find "-DFILES=a.png|b.jpg"
#         -P embed_files.cmake
#
# The function, declared in HEADER, is std::span<const std::uint8_t> FUNCTION(std::string_view
# name): the bytes of the file of that name (without its folder), empty for any other name.

string(REPLACE "|" ";" files "${FILES}")
string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${FUNCTION}")
set(namespace "${CMAKE_MATCH_1}")
set(function "${CMAKE_MATCH_2}")

# A line of the arrays: thirty-two bytes (CMake's expressions know no counted repeats).
set(line_pattern "")
foreach(i RANGE 1 32)
    string(APPEND line_pattern "0x..,")
endforeach()

set(arrays "")
set(lookups "")
set(index 0)
foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME)
    file(READ "${path}" hex HEX)
    if(hex STREQUAL "")
        message(FATAL_ERROR "embed_files: ${path} is empty")
    endif()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${line_pattern})" "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "// ${name}\nconstexpr std::uint8_t kFile${index}[] = {\n    ${bytes}\n};\n\n")
    string(APPEND lookups "    if (name == \"${name}\") return kFile${index};\n")
    math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated at build time by cmake/embed_files.cmake; do not edit.

#include \"${HEADER}\"

#include <cstdint>
#include <span>
#include <string_view>

namespace {

${arrays}}  // namespace

namespace ${namespace} {

std::span<const std::uint8_t> ${function}(std::string_view name) {
${lookups}    return {};
}

}  // namespace ${namespace}
")
# Rewritten only when it changed, so that nothing is compiled again for nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
