/*
 * Sets the identity before any application object exists, then returns run's exit code.
 */
#include "app/application.h"

int main(int argc, char* argv[])
{
    Application::setIdentity();
    Application application(argc, argv);
    return application.run();
}
