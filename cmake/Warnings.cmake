# Project-wide warning and sanitizer flags, applied to our own targets only.
function(game_target_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(GAME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(GAME_SANITIZE)
  add_compile_options(-fsanitize=${GAME_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${GAME_SANITIZE})
endif()

# The fuzz targets' own link adds libFuzzer's main; everything else is only instrumented.
# clang 14 cannot emit the function-type check's prologue for split coroutines ("cannot represent a
# difference across sections"), so the fuzz build leaves that one check out.
if(GAME_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
