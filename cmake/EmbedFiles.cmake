# smsdock_embed_files(TARGET FUNCTION HEADER FILES...): compiles FILES into TARGET as plain
# arrays of bytes, found by file name through FUNCTION (declared in HEADER, see
# embed_files.cmake). The source is generated at build time, again whenever a file changes;
# nothing of a toolkit's resource system is involved.
function(smsdock_embed_files target function header)
    set(files ${ARGN})
    string(MAKE_C_IDENTIFIER "${function}" stem)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${stem}.cpp")
    string(REPLACE ";" "|" joined "${files}")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DHEADER=${header}"
                "-DFUNCTION=${function}" "-DFILES=${joined}"
                -P "${SMSDOCK_ROOT}/cmake/embed_files.cmake"
        DEPENDS ${files} "${SMSDOCK_ROOT}/cmake/embed_files.cmake"
        COMMENT "Embedding ${function}'s files"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
