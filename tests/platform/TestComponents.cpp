/*
 * Holds the shared journal and the reflection data of the test types. Each description is a
 * function-local static, built on the first call and returned by reference, so it stays valid
 * until the program ends.
 */
#include "TestComponents.h"

// Every caller gets the same vector. Nothing here empties it, so entries from one test remain for
// the next unless the caller clears them.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

const platform::StructInfo& Waypoint::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<Waypoint>("Waypoint")
          .Field<&Waypoint::at>("at")
          .Field<&Waypoint::marker>("marker")
          .Build();
  return info;
}

// Lists the fields and operations that can be reached by name. A new member of Recorder has to be
// added here too; traceSteps is not listed, so only code can set it.
const platform::TypeInfo& Recorder::StaticType() {
  using platform::TypeBuilder;
  static const platform::TypeInfo info =
      TypeBuilder<Recorder>("Recorder", &Component::StaticType())
          .Field<&Recorder::count>("count")
          .Field<&Recorder::speed>("speed")
          .Field<&Recorder::flag>("flag")
          .Field<&Recorder::label>("label")
          .Field<&Recorder::offset>("offset")
          .Field<&Recorder::tint>("tint")
          .Field<&Recorder::mood>("mood")
          .Field<&Recorder::layer>("layer")
          .Field<&Recorder::mask>("mask")
          .Field<&Recorder::sound>("sound")
          .Field<&Recorder::other>("other")
          .Field<&Recorder::peer>("peer")
          .Field<&Recorder::onPing>("onPing")
          .Field<&Recorder::onToggle>("onToggle")
          .Field<&Recorder::numbers>("numbers")
          .Field<&Recorder::path>("path")
          .Op<&Recorder::Ping>("Ping")
          .Op<&Recorder::SetCount>("SetCount")
          .Op<&Recorder::Say>("Say")
          .Op<&Recorder::Toggle>("Toggle")
          .Op<&Recorder::Point>("Point")
          .Op<&Recorder::SetSpeed>("SetSpeed")
          .Op<&Recorder::SetMood>("SetMood")
          .Build();
  return info;
}

// The frames counter is not registered, so the description has no fields of its own.
const platform::TypeInfo& Spawner::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<Spawner>("Spawner", &Component::StaticType()).Build();
  return info;
}

void RegisterTestTypes(platform::TypeRegistry& types) {
  types.Add<Recorder>();
  types.Add<Spawner>();
}
