# embed_file(TARGET FUNCTION FILE): builds FILE's bytes into TARGET, returned by
# `std::span<const std::uint8_t> FUNCTION()`; rebuilt whenever FILE changes.
function(embed_file target function file)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${output} -DFUNCTION=${function}
                -P "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake"
        DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake"
        COMMENT "Embedding ${file}")
    target_sources(${target} PRIVATE "${output}")
endfunction()
