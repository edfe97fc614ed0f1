<%@ page language="java" %>
<%@ taglib prefix="c" uri="http://java.sun.com/jsp/jstl/core" %>
<html>
<body>
<% int x = 1; %>
<%= x %>
<%! int y; %>
<jsp:useBean id="bean" class="a.B"/>
<jsp:setProperty name="bean" property="p" value="v"/>
<c:out value="x"/>
<p id="para">t</p>
</body>
</html>
