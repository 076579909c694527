#include "Unit1.h"
#include "platform/TApplication.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  return Application->Run();
}
