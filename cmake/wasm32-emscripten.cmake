# Building for WebAssembly with Debian's emscripten: its own toolchain file,
# with the test programs run by the machine's node.

# emcmake would name "node --experimental-wasm-threads" as the emulator, which
# node 20 refuses; the programs here use no threads.
find_program(LAGORAL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LAGORAL_NODE})

# emcc's JavaScript optimiser needs Debian's acorn, which a node not from
# Debian (NodeSource's 20 on these machines) does not look for. Linking is the
# only step that runs it.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(ENV{NODE_PATH} /usr/share/nodejs)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
