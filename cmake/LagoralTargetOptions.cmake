# Compile options each of Lagoral's targets asks for itself, instead of options
# for a whole directory: a new target states what it needs by calling these.
#
#   lagoral_warnings(<target>)
#       -Wall -Wextra on the target's own sources. Every target of the
#       project calls it; lagoral_check_warnings() at the end of the top
#       CMakeLists.txt names any that does not.
#
#   lagoral_exact_arithmetic(<target> <PRIVATE|PUBLIC|INTERFACE>)
#       Every floating-point operation is the one written: no contraction
#       into fused multiply-adds, no value-changing optimisation. PUBLIC for
#       a library whose headers compute (inline operations compile into the
#       code that includes them), PRIVATE for a target that only computes in
#       its own sources.

function(lagoral_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
  set_property(TARGET ${target} PROPERTY LAGORAL_WARNINGS ON)
endfunction()

function(lagoral_exact_arithmetic target scope)
  if(NOT scope MATCHES "^(PRIVATE|PUBLIC|INTERFACE)$")
    message(FATAL_ERROR "lagoral_exact_arithmetic(${target} ${scope}): "
                        "the scope is PRIVATE, PUBLIC or INTERFACE")
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} ${scope} -ffp-contract=off -fno-fast-math)
  endif()
endfunction()

# Stops the configuration if a program or library of the project was added
# without lagoral_warnings(). Qt's own helper targets (resource objects) are
# not the project's.
function(lagoral_check_warnings)
  set(missing)
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(warned ${target} LAGORAL_WARNINGS)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$"
         AND NOT warned)
        list(APPEND missing ${target})
      endif()
    endforeach()
  endwhile()
  if(missing)
    message(FATAL_ERROR "Targets without lagoral_warnings(): ${missing}")
  endif()
endfunction()
