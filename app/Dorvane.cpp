#include "U_Dorvane.h"
#include "application.h"

int main(int argc, char** argv)
{
    dorvane::platform::Application application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
