#include <cstdio>

#include "Core/Drovo.hpp"

int main() {
    std::printf("%s\n", drovo::applicationName());
    return 0;
}
