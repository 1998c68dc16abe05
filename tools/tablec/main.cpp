// tablec: the table compiler (see TableCompiler.h).

#include "tools/tablec/TableCompiler.h"

int main(int argc, char** argv) {
    return tools::tablec::TableCompiler::run(argc, argv);
}
