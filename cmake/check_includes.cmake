# Fails if a file under FOLDER includes from a folder that matches FORBIDDEN; else touches STAMP.

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.hpp)
foreach(file ${files})
  file(STRINGS ${file} upward REGEX "^#include [\"<](${FORBIDDEN}|\\.\\.)/")
  if(upward)
    message(FATAL_ERROR "${file} includes from a higher floor: ${upward}")
  endif()
endforeach()
file(TOUCH ${STAMP})
