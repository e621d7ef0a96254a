# Writes SOURCE, a C++ file that defines resources::NAME as the bytes of FILE.
file(READ ${FILE} hex HEX)
string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${SOURCE} "#include \"resources/resources.h\"
static constexpr std::uint8_t kBytes[] = {\n${bytes}};
constinit const platform::Bytes resources::${NAME} = kBytes;
")
