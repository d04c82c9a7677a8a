# The layer test: builds each probe object of tests/CMakeLists.txt and checks
# that a header of a module below compiles and one above is not found.
#   cmake -DBUILD_DIR=... -DPROBES=target:below;target:above... -P LayerProbe.cmake
set(failures "")
foreach(probe ${PROBES})
  string(REPLACE ":" ";" fields "${probe}")
  list(GET fields 0 target)
  list(GET fields 1 expect)
  # Run from a make of its own: the jobserver of an outer make is not ours.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
            ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "below")
    if(rc EQUAL 0)
      message(STATUS "ok: ${target} compiles")
    else()
      string(APPEND failures "\n${target} should compile:\n${out}")
    endif()
  else()
    if(rc EQUAL 0)
      string(APPEND failures "\n${target} compiled: an upward include went through")
    elseif(NOT out MATCHES "No such file|file not found")
      string(APPEND failures "\n${target} failed for another reason:\n${out}")
    else()
      message(STATUS "ok: ${target} does not compile (header not found)")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Engine layers not enforced:${failures}")
endif()
