// One include, compiled as a file of one engine module (tests/CMakeLists.txt
// names the module and the header): the layer test expects a header of a
// module below to compile and one above to be missing.
#include HS_PROBE_HEADER
