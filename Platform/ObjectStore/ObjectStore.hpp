#pragma once
// The embedded object database, over SQLite.
//
// Declaring stored classes: an object is a property bag described by its
// class's field table (ObjectSchema: name, type, options, default, primary
// key). Application classes derive from odb::Model<T> and declare each stored
// property once, as a member accessor (odb::Int, odb::Text, odb::Link<T>,
// odb::List<T>, odb::ValueList<T>, odb::ValueSet<T>, odb::Inverse<T>...);
// the members build the field table in declaration order, so there is no
// second list to keep in step. The bag gives access by property name
// (migration, detached copies, predicates and sorting) and the accessors give
// typed access over the same storage, whether the object is unmanaged, frozen
// or managed (a row of the database).
//
// On disk: one table per class (column per plain property, link columns with
// the target's row id), one table per list or set property ("Class.property":
// owner, position, value or target), metadata tables for the schema version
// and the stored schema. WAL journal; one connection per thread per file.
#include "Platform/ObjectStore/Configuration.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/FaultInjection.hpp"
#include "Platform/ObjectStore/Migration.hpp"
#include "Platform/ObjectStore/Model.hpp"
#include "Platform/ObjectStore/Object.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"
#include "Platform/ObjectStore/Property.hpp"
#include "Platform/ObjectStore/PropertyValue.hpp"
#include "Platform/ObjectStore/Results.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"
// Reactive change streams: Platform/ObjectStore/RxChanges.hpp (kept out of
// this header so users without streams do not parse the Rx templates).
